// The key reader and a file dropped onto the window: noted, handed over once, and answered with
// Esc meanwhile so that the dialog that is up leaves.
#include <gtest/gtest.h>

#include <string>

#include "backend/replay.h"
#include "platform/dos_host.h"
#include "ui/keys.h"

namespace {

struct ScriptUsedUp {};
void ThrowUsedUp() {
    throw ScriptUsedUp{};
}

class DroppedFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DosHostInit();
        ResetKeys();
        // A poll past the script's end comes back here instead of ending the test program.
        ReplaySetEndHandler(ThrowUsedUp);
    }
    void TearDown() override {
        ReplaySetEndHandler(nullptr);
        ReplayLoadScriptText("");
        ResetKeys();
        DosHostInit();
    }
};

TEST_F(DroppedFileTest, ADropIsAnsweredWithEscUntilItIsTaken) {
    ASSERT_EQ(ReplayLoadScriptText("drop /levels/mine.zt1\nkey a\n"), 0);
    EXPECT_EQ(PollKey(), ""); // the poll that reads the drop
    EXPECT_FALSE(DropPending());
    EXPECT_EQ(PollKey(), KeyEsc); // the next one notes it: the dialog that is up leaves
    EXPECT_TRUE(DropPending());
    EXPECT_EQ(PollKey(), KeyEsc);
    EXPECT_EQ(TakeDroppedFile(), "C:\\levels\\mine.zt1");
    EXPECT_FALSE(DropPending());
    EXPECT_EQ(TakeDroppedFile(), "");
    EXPECT_EQ(PollKey(), "a") << "the keys after it come as before";
}

} // namespace
