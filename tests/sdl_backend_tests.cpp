// The SDL editor without a display: it must say so and stop, never wait unseen for keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(SdlBackend, WithoutADisplayItSaysSoInOneLineAndEndsWithStatusOne) {
    fs::path editor = fs::path(QUOREDIT_REPLAY).parent_path() / "quoredit";
    if (!fs::exists(editor)) GTEST_SKIP() << "quoredit is not built";
    fs::path err = fs::temp_directory_path() / ("sdl_backend_" + std::to_string(getpid()));
    // The timeout turns a regression (an invisible editor waiting for keys) into a failure
    // instead of a hung test run.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 '" +
                      editor.string() + "' </dev/null >/dev/null 2>'" + err.string() + "'";
    int raw = std::system(cmd.c_str());
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(err);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    std::string message = text.str();
    EXPECT_NE(message.find("no display"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
}

} // namespace
