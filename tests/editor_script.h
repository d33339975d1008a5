// Scripts that take the real editor through a level: a fixture whose scripts start with drive
// C: mapped to the test's own directory, where the program and its data file are, the keys
// that open a level and save it, readers of a screenshot's colours and the cursor in it, and
// the reference codec's levels to open and to compare the saved files with.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "level_codec.h"

namespace e2e {

using levelcodec::EmptyLevel;
using levelcodec::FileBytes;
using levelcodec::FilledLevel;
using levelcodec::LevelDifference;
using levelcodec::RefLevel;
using levelcodec::SetSprite;
using levelcodec::SetTile;

// The palette indices of a screenshot, 320 x 200; none when it cannot be read.
inline std::vector<uint8_t> ShotPixels(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB_COLORMAP;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    std::vector<uint8_t> colours(PNG_IMAGE_COLORMAP_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, colours.data())) return {};
    return pixels;
}

// The view cell whose four corners carry the cursor's dots (colour 7), as "vc,vr"; "none" or
// "several" when there is not exactly one.
inline std::string CursorCell(const std::vector<uint8_t>& shot) {
    if (shot.size() != 320u * 200u) return "no picture";
    std::string found = "none";
    for (int vr = 0; vr < 10; vr++)
        for (int vc = 0; vc < 20; vc++) {
            const int x = vc * 16, y = vr * 16;
            auto dot = [&](int dx, int dy) { return shot[(y + dy) * 320 + x + dx] == 7; };
            if (dot(0, 0) && dot(15, 0) && dot(0, 15) && dot(15, 15)) {
                if (found != "none") return "several";
                found = std::to_string(vc) + "," + std::to_string(vr);
            }
        }
    return found;
}

class EditorScriptTest : public E2eTest {
  protected:
    void SetUp() override {
        E2eTest::SetUp();
        InstallDataFile();
    }
    // The script's first line: drive C: is the test's directory, where the program starts.
    std::string Start() { return "drive C " + dir.string() + "\n"; }
    // From the main menu: Open Level with `name` typed over the offered one.
    static std::string Open(const std::string& name) {
        return MenuItem(1) + ClearField() + Type(name) + Key("Enter");
    }
    // From the editor: Save Level As under `name`, the message answered, back in the editor.
    static std::string SaveAs(const std::string& name) {
        return Key("Esc") + MenuItem(4) + ClearField() + Type(name) + Key("Enter") + Key("Space");
    }
    // From the editor: Save Level to the level's own file.
    static std::string Save() { return Key("Esc") + MenuItem(3) + Key("Space"); }
    // Opens start.zt1 holding `level`, runs `edits`, saves as "out" and returns the saved file.
    std::string EditAndSave(const RefLevel& level, const std::string& edits) {
        WriteAll(dir / "start.zt1", FileBytes(level));
        fs::remove(dir / "out.zt1");
        RunResult r = Run(Start() + Open("start") + edits + SaveAs("out"));
        EXPECT_EQ(r.status, 0) << r.err;
        return FileOf("out.zt1");
    }
};

} // namespace e2e
