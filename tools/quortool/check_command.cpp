// quortool check and stats: the editor's level check over any number of level files, one line
// a finding or JSON, with an exit status a build can act on; and what a level holds, counted
// as the statistics screen counts it and by class.
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "level/level.h"
#include "level/levelcheck.h"
#include "level/tileclasses.h"
#include "level_access.h"
#include "quortool.h"
#include "screen/tilenames.h"

// These settings are filled in by CLI11 from the options that RegisterCheckCommands adds, before
// Check or Stats runs as the subcommand's callback. CheckSet and StatsSet stay at -1 unless --set
// is given, and -1 means the set is taken from the file's name.
static std::vector<std::string> CheckPaths;
static std::string CheckDataPath, StatsPath, StatsDataPath;
static bool CheckJson = false, StatsJson = false;
static int CheckJump = 3, CheckReach = 4, CheckSet = -1, StatsSet = -1;

// The classes of the set `path`'s name implies (or `set`), cached per set and data file.
static bool ClassesFor(const std::string& dataPath, int set, TileClasses& classes) {
    // The cache is keyed by the set number alone. The first request for a set loads its classes,
    // and every later request for that set copies the stored classes.
    static std::map<int, TileClasses> known;
    const auto found = known.find(set);
    if (found != known.end()) {
        classes = found->second;
        // A cache hit does not call ToolTileClasses, so the requested set is recorded in
        // TheLevel.TilesetIndex here.
        TheLevel.TilesetIndex = static_cast<int16_t>(set);
        return true;
    }
    // A failed load is not cached, so a later file of the same set tries to load it again.
    if (!ToolTileClasses(dataPath, set, classes)) return false;
    known[set] = classes;
    return true;
}

// Each path is handled on its own. A file that cannot be read, or whose classes cannot be loaded,
// is skipped and marked as bad input, and the remaining files are still checked.
static void Check() {
    CheckOptions options;
    options.jumpHeight = static_cast<int16_t>(CheckJump);
    options.jumpReach = static_cast<int16_t>(CheckReach);
    bool anyError = false, badInput = false;
    nlohmann::json all = nlohmann::json::array();
    for (const std::string& path : CheckPaths) {
        Level level;
        TileClasses classes;
        // An explicit --set applies to every file. Otherwise each file's own name picks its set,
        // so a .zt1 and a .zt2 in one run use different classes.
        const int set = CheckSet >= 0 ? CheckSet : ToolSetFromName(path);
        if (!ToolReadLevel(path, level) || !ClassesFor(CheckDataPath, set, classes)) {
            badInput = true;
            continue;
        }
        // The options object is shared by all files, so rawSprites is set again for each file from
        // that file's name.
        options.rawSprites = IsRawSpriteLevelName(path);
        const CheckResult result = CheckLevel(level, classes, options);
        // Only errors affect the exit status. Warnings and notes are reported but never make the
        // status 1.
        if (result.errors > 0) anyError = true;
        // JSON mode gathers every file into one array that is printed after the loop. Text mode
        // prints each finding as soon as it is found.
        if (CheckJson) {
            nlohmann::json findings = nlohmann::json::array();
            for (const CheckFinding& f : result.findings)
                findings.push_back({{"x", f.x},
                                    {"y", f.y},
                                    {"severity", CheckSeverityWord(f.severity)},
                                    {"text", f.text}});
            // One object is added for each file that was checked. Skipped files appear only
            // through the exit status.
            all.push_back({{"file", path},
                           {"errors", result.errors},
                           {"warnings", result.warnings},
                           {"notes", result.notes},
                           {"findings", findings}});
            continue;
        }
        // One line is printed per finding in the form "path:x,y: severity: text", for example
        // "a.zt1:5,7: error: ...".
        for (const CheckFinding& f : result.findings)
            std::printf("%s:%d,%d: %s: %s\n", path.c_str(), f.x, f.y, CheckSeverityWord(f.severity),
                        f.text.c_str());
    }
    // The arguments mean an indent of 2, no escaping of non-ASCII characters, and invalid UTF-8 in
    // a text replaced by U+FFFD instead of throwing.
    if (CheckJson)
        std::printf("%s\n",
                    all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    // When StdoutWritten reports failure, QuortoolStatus is left as it was.
    if (!StdoutWritten(true)) return;
    // Bad input outranks errors. For example, one unreadable file plus one file with errors gives
    // status 2.
    QuortoolStatus = badInput ? 2 : anyError ? 1 : 0;
}

static void Stats() {
    Level level;
    TileClasses classes;
    const int set = StatsSet >= 0 ? StatsSet : ToolSetFromName(StatsPath);
    if (!ToolReadLevel(StatsPath, level) || !ClassesFor(StatsDataPath, set, classes)) return;
    const LevelCounts counts = CountLevel(level, classes);
    CheckOptions options;
    options.rawSprites = IsRawSpriteLevelName(StatsPath);
    // Stats has no --jump or --reach, so the check here runs with CheckOptions' own jump values.
    const CheckResult check = CheckLevel(level, classes, options);
    // Creatures by kind: the sprites' names, values without a name by their number.
    std::map<std::string, int32_t> creatures;
    // Different sprite values that share a name are added into the same entry.
    for (const auto& [value, count] : counts.creatures) {
        const std::string name = SpriteName(value);
        // For example, a value of 42 with no name is counted under "sprite 42".
        creatures[name.empty() ? "sprite " + std::to_string(value) : name] += count;
    }
    nlohmann::json items = nlohmann::json::object(), keys = nlohmann::json::object(),
                   doors = nlohmann::json::object();
    for (const auto& [points, count] : counts.itemsByPoints)
        items[std::to_string(points)] = count;
    // Keys and doors are indexed by colour number k. Colours with a count of zero are left out, so
    // a level without keys shows "none" in text.
    for (size_t k = 0; k < classes.colours.size(); k++) {
        if (counts.keys[k] > 0) keys[classes.colours[k]] = counts.keys[k];
        if (counts.doors[k] > 0) doors[classes.colours[k]] = counts.doors[k];
    }
    // The object is built in both modes. The text output reads keys, doors and creatures from it
    // through the list lambda below.
    const nlohmann::json out = {{"file", StatsPath},
                                {"items", items},
                                {"score", counts.score},
                                {"keys", keys},
                                {"doors", doors},
                                {"exits", counts.exits},
                                {"player starts", counts.starts},
                                {"creatures", creatures},
                                {"errors", check.errors},
                                {"warnings", check.warnings}};
    if (StatsJson) {
        std::printf("%s\n",
                    out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    } else {
        // The lambda joins "name: count" pairs with ", ", putting unit before each name; every
        // caller here passes "". An empty object gives "none".
        auto list = [](const nlohmann::json& object, const char* unit) {
            std::string text;
            for (const auto& [name, count] : object.items())
                text += (text.empty() ? "" : ", ") + std::string(unit) + name + ": " +
                        std::to_string(count.get<int32_t>());
            return text.empty() ? std::string("none") : text;
        };
        std::printf("%s\n", StatsPath.c_str());
        // The items by their worth as numbers, smallest first (the JSON object orders its
        // names as text, where "1000" comes before "200").
        std::string worth;
        for (const auto& [points, count] : counts.itemsByPoints)
            worth += (worth.empty() ? "" : ", ") + std::string("worth ") + std::to_string(points) +
                     ": " + std::to_string(count);
        std::printf("point items: %s\n", worth.empty() ? "none" : worth.c_str());
        // The cast to long long keeps %lld correct whatever integer type the score has.
        std::printf("total score: %lld\n", static_cast<long long>(counts.score));
        std::printf("keys: %s\n", list(keys, "").c_str());
        std::printf("doors: %s\n", list(doors, "").c_str());
        std::printf("exits: %d\n", counts.exits);
        std::printf("player starts: %d\n", counts.starts);
        std::printf("creatures: %s\n", list(creatures, "").c_str());
        std::printf("check: %d errors, %d warnings\n", check.errors, check.warnings);
    }
    // The result is not used, and the exit status keeps its default.
    StdoutWritten(true);
}

void RegisterCheckCommands(CLI::App& app) {
    CLI::App* check = app.add_subcommand(
        "check", "Check levels for what keeps them from being played (exit status 1 on errors)");
    // LEVEL takes any number of files, and at least one is required.
    check->add_option("LEVEL", CheckPaths, "the level files")->required();
    check->add_flag("--json", CheckJson, "the findings as JSON");
    // CLI::Range(0, 100) is inclusive, so the value always fits the int16_t it is cast to in
    // Check.
    check->add_option("--jump", CheckJump, "how many cells high the player jumps (default 3)")
        ->check(CLI::Range(0, 100));
    check->add_option("--reach", CheckReach, "how many cells across a jump goes (default 4)")
        ->check(CLI::Range(0, 100));
    // The range accepts 0 to 2 only, so -1 can appear only as the unset default.
    check
        ->add_option("--set", CheckSet,
                     "tile set 0, 1 or 2 (default: .zt1 is 0, .zt2 is 1, .zt3 is 2, else 0)")
        ->check(CLI::Range(0, 2));
    check->add_option("--data", CheckDataPath, "the data file (default: the built-in one)");
    check->callback(Check);

    CLI::App* stats = app.add_subcommand(
        "stats", "What a level holds: point items and score, keys, doors, exits, creatures");
    // Stats takes exactly one level file.
    stats->add_option("LEVEL", StatsPath, "the level file")->required();
    stats->add_flag("--json", StatsJson, "as JSON");
    stats
        ->add_option("--set", StatsSet,
                     "tile set 0, 1 or 2 (default: .zt1 is 0, .zt2 is 1, .zt3 is 2, else 0)")
        ->check(CLI::Range(0, 2));
    stats->add_option("--data", StatsDataPath, "the data file (default: the built-in one)");
    stats->callback(Stats);
}
