// The main menu: the program's home screen with its thirteen commands, drawn over the red
// backdrop and the menu picture. It stays up until a command hands control to the editor.
#include "ui/menu.h"

#include "level/level.h"
#include "screen/images.h"
#include "screen/screen.h"
#include "screen/text.h"
#include "ui/about.h"
#include "ui/checklist.h"
#include "ui/fileflows.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/leave.h"
#include "ui/newlevel.h"
#include "ui/overview.h"
#include "ui/quit.h"
#include "ui/recent.h"
#include "ui/recovery.h"
#include "ui/stats.h"
#include "ui/tileset.h"
#include "ui/widgets.h"

enum MenuCommand {
    kMenuNewLevel,
    kMenuOpenLevel,
    kMenuOpenRecent,
    kMenuSaveLevel,
    kMenuSaveLevelAs,
    kMenuOverview,
    kMenuStatistics,
    kMenuTileset,
    kMenuResume,
    kMenuAbout,
    kMenuHelp,
    kMenuCheck,
    kMenuQuit,
    kMenuItemCount
};

// The labels in menu order; item i stands on row FirstItemRow + i and its index is the
// selector's answer. The first blank of each label is where the selector's pointer goes.
static const char* const MenuLabels[kMenuItemCount] = {
    "  New Level",
    "  Open Level",
    "  Open Recent",
    "  Save Level",
    "  Save Level As",
    "  Level Overview",
    "  Level Statistics",
    "  Change Tileset",
    "  Resume Editing",
    "  About the Editor",
    "  Help",
    "  Check Level",
    "  Quit",
};

constexpr int16_t ItemCol = 10;
constexpr int16_t FirstItemRow = 8;
constexpr uint8_t BackdropColour = 4;

static const char NeedLevel[] = "You must create or open a level!";

static void DrawMenu() {
    FillBox(0, 0, ScreenWidth - 1, ScreenHeight - 1, BackdropColour);
    DrawImage(1, 0, Pictures.MenuPicture, -1);
    DrawFrame(9, 5, 21, kMenuItemCount + 4);
    DrawText("  THE QUOR EDITOR", 10, 6);
    for (int16_t i = 0; i < kMenuItemCount; i++)
        DrawText(MenuLabels[i], ItemCol, FirstItemRow + i);
}

// Asks before ending the program; only "y" or "Y" quits, every other key goes back. A level
// with unsaved changes is asked about first, and Esc there goes back as well.
static void AskQuit() {
    std::string key = ShowMessage("Quit (Y/N?)");
    if ((key == "y" || key == "Y") && AskSaveChanges() == 1) QuitProgram();
}

void MainMenu(const std::string& message) {
    std::string saved = ScreenText;
    std::string tell = message;
    for (;;) {
        // The menu is an outermost loop too: a close or a stop asked for in one of its dialogs
        // is answered here, once the dialog has left.
        AnswerLeaveRequest();
        // A recovery copy that could not be written is told here, where no dialog is open.
        TellRecoveryFailure();
        DrawMenu();
        // A file dropped onto the window opens as Open Level would open it.
        if (DropPending()) {
            if (OpenDroppedLevel() == 1) break;
            continue;
        }
        if (!tell.empty()) {
            ShowMessage(tell);
            tell.clear();
            continue;
        }
        int16_t choice = SelectItem(ItemCol, FirstItemRow, kMenuItemCount, 0);
        if (LeaveRequested() || DropPending()) continue;
        bool close = false;
        switch (choice) {
        case kMenuNewLevel:
            close = NewLevel() != 0;
            break;
        case kMenuOpenLevel:
            close = OpenLevel() != 0;
            break;
        case kMenuOpenRecent:
            close = OpenRecentLevel() != 0;
            break;
        case kMenuSaveLevel:
            close = SaveLevel(TheLevel.LevelFileName) != 0;
            break;
        case kMenuSaveLevelAs:
            close = SaveLevel("") != 0;
            break;
        case kMenuOverview:
            // Like the statistics, the overview goes back to the editor, with its view where
            // Enter left the rectangle or where it was after Esc.
            if (TheLevel.LevelLoaded == 1) {
                ShowOverview();
                close = true;
            } else {
                ShowMessage(NeedLevel);
            }
            break;
        case kMenuAbout:
            ShowAbout();
            break;
        case kMenuStatistics:
            if (TheLevel.LevelLoaded == 1) {
                ShowLevelStatistics();
                close = true;
            } else {
                ShowMessage(NeedLevel);
            }
            break;
        case kMenuTileset:
            SelectTileset();
            break;
        case kMenuResume:
            if (TheLevel.LevelLoaded == 1)
                close = true;
            else
                ShowMessage(NeedLevel);
            break;
        case kMenuCheck:
            // Back to the editor, with the cursor on the finding Enter chose.
            if (TheLevel.LevelLoaded == 1) {
                ShowLevelCheck();
                close = true;
            } else {
                ShowMessage(NeedLevel);
            }
            break;
        case kMenuHelp:
            ShowHelp();
            break;
        case -1:
            // Esc goes back to a level being edited; with none yet it is the way out.
            if (TheLevel.LevelLoaded == 1)
                close = true;
            else
                AskQuit();
            break;
        case kMenuQuit:
            AskQuit();
            break;
        default:
            break;
        }
        if (close) break;
    }
    RestoreScreen(saved);
}
