// The README's pictures are made by the program itself: every replay script of docs/shots
// runs over the sample levels, and each screenshot it writes, scaled 2x the way the window
// shows it, must match the picture checked in under docs/ of the same name. With
// QUOR_DOCS_OUT naming a directory the pictures are written there instead (`make docs`).
#include "e2e_support.h"
#include "png_support.h"

#include <algorithm>
#include <cstdlib>

using namespace e2e;

namespace {

const fs::path kDocs = fs::path(TEST_SOURCE_DIR) / ".." / "docs";
const fs::path kSamples = fs::path(TEST_SOURCE_DIR) / ".." / "samples";

// The window scales the frame by whole multiples without smoothing; the pictures do the same.
pngs::Indexed ScaledTwice(const pngs::Indexed& in) {
    pngs::Indexed out;
    out.width = in.width * 2;
    out.height = in.height * 2;
    out.colourMap = in.colourMap;
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; y++)
        for (int x = 0; x < out.width; x++)
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] =
                in.pixels[size_t(y / 2) * size_t(in.width) + size_t(x / 2)];
    return out;
}

std::vector<fs::path> FilesEndingIn(const fs::path& dir, const std::string& ending) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ending)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const fs::path& p : FilesEndingIn(kDocs / "shots", ".replay"))
        names.push_back(p.stem().string());
    return names;
}

class DocPictures : public E2eTest, public ::testing::WithParamInterface<std::string> {
  protected:
    // The directory a script runs in: the data file and every sample level, built from its
    // JSON as `make run` builds them.
    void SetUp() override {
        E2eTest::SetUp();
        InstallDataFile();
        for (const fs::path& json : FilesEndingIn(kSamples, ".json")) {
            const std::string level = json.stem().string(); // "level01.zt1"
            const std::string cmd = std::string("'") + QUORTOOL + "' build '" + json.string() +
                                    "' '" + (dir / level).string() + "'";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        }
    }
};

TEST_P(DocPictures, ScriptMakesTheCheckedInPictures) {
    const fs::path script = kDocs / "shots" / (GetParam() + ".replay");
    RunResult r = Run(ReadAll(script));
    ASSERT_EQ(r.status, 0) << r.err;

    const std::vector<fs::path> shots = FilesEndingIn(dir, ".png");
    ASSERT_FALSE(shots.empty()) << script << " writes no screenshot";
    const char* out = std::getenv("QUOR_DOCS_OUT");
    for (const fs::path& shot : shots) {
        SCOPED_TRACE(shot.filename().string());
        pngs::Indexed frame;
        ASSERT_TRUE(pngs::ReadIndexed(shot.string(), frame));
        ASSERT_EQ(frame.width, 320);
        ASSERT_EQ(frame.height, 200);
        const pngs::Indexed made = ScaledTwice(frame);
        if (out != nullptr && *out != '\0') {
            ASSERT_TRUE(pngs::WriteIndexed((fs::path(out) / shot.filename()).string(), made));
            continue;
        }
        const fs::path checkedIn = kDocs / shot.filename();
        int w = 0, h = 0;
        std::vector<uint8_t> expected;
        ASSERT_TRUE(pngs::ReadRgb(checkedIn.string(), w, h, expected))
            << checkedIn << " is missing or unreadable: `make docs` makes it";
        ASSERT_EQ(w, made.width);
        ASSERT_EQ(h, made.height);
        const std::vector<uint8_t> got = pngs::Colours(made);
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < got.size(); i += 3) {
            if (std::equal(got.begin() + long(i), got.begin() + long(i) + 3,
                           expected.begin() + long(i)))
                continue;
            if (differ++ == 0) first = i / 3;
        }
        EXPECT_EQ(differ, 0u) << checkedIn << " no longer shows what its script makes; first "
                              << "difference at x " << first % size_t(w) << " y "
                              << first / size_t(w) << ". `make docs` makes it again.";
    }
}

// Test names are the scripts' names with only letters and digits.
std::string NameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, DocPictures, ::testing::ValuesIn(ScriptNames()), NameOf);

// Each sample drawn whole by `quortool render`, as the README shows it beside the
// screenshots: sample-level01-zt1.png and so on; level 80's sprites as their raw values.
class SampleRenders : public DocPictures {};

TEST_F(SampleRenders, RenderMakesTheCheckedInPictures) {
    const char* out = std::getenv("QUOR_DOCS_OUT");
    for (const fs::path& json : FilesEndingIn(kSamples, ".json")) {
        std::string level = json.stem().string(); // "level01.zt1"
        std::string name = "sample-" + level;
        std::replace(name.begin(), name.end(), '.', '-');
        SCOPED_TRACE(name);
        const fs::path made = dir / (name + ".png");
        const std::string raw = level.rfind("level80", 0) == 0 ? " --raw" : "";
        const std::string cmd = std::string("'") + QUORTOOL + "' render '" +
                                (dir / level).string() + "' '" + made.string() + "'" + raw;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        if (out != nullptr && *out != '\0') {
            fs::copy_file(made, fs::path(out) / made.filename(),
                          fs::copy_options::overwrite_existing);
            continue;
        }
        int w = 0, h = 0, ew = 0, eh = 0;
        std::vector<uint8_t> got, expected;
        ASSERT_TRUE(pngs::ReadRgb(made.string(), w, h, got));
        const fs::path checkedIn = kDocs / made.filename();
        ASSERT_TRUE(pngs::ReadRgb(checkedIn.string(), ew, eh, expected))
            << checkedIn << " is missing or unreadable: `make docs` makes it";
        EXPECT_EQ(w, ew);
        EXPECT_EQ(h, eh);
        EXPECT_TRUE(got == expected)
            << checkedIn << " no longer shows what render draws; `make docs` makes it again.";
    }
}

// Each script writes a picture of its own name, so that the README can name the script
// behind every picture, and that picture is checked in.
TEST(DocPictureFiles, EveryScriptHasItsPicture) {
    const std::vector<std::string> names = ScriptNames();
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string text = ReadAll(kDocs / "shots" / (name + ".replay"));
        EXPECT_NE(text.find("shot " + name + ".png"), std::string::npos)
            << name << ".replay should write " << name << ".png";
        EXPECT_TRUE(fs::exists(kDocs / (name + ".png"))) << name << ".png is not checked in";
    }
}

} // namespace
