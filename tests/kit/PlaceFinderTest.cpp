/*
 * Table-driven checks that FindPlaces picks a data folder and a save folder from the executable's
 * folder, an override, XDG_DATA_HOME and the home folder. Each case gets a fresh scratch
 * executable folder, with a data/ subfolder when the case asks for one. The case's inputs go to
 * FindPlaces, and the results are compared with the expected paths after "<exe>" is replaced by
 * that scratch path. Two more tests cover an empty executable path and a portable folder the user
 * cannot write, the latter checked in a child process running as a normal user.
 */
#include "kit/PlaceFinder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/NormalUser.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Passed as the installed data folder in every case, and expected as the data folder whenever
// neither a data/ folder beside the executable nor an override is present.
constexpr const char* Installed = "/usr/share/verdelune/data";

struct PlaceCase {
    const char* name;
    bool dataBeside;        // a data/ folder stands beside the executable
    const char* override;   // VERDELUNE_DATA_DIR
    const char* xdg;        // XDG_DATA_HOME
    // Expected, with "<exe>" for the executable's folder.
    const char* data;
    const char* saves;
};

// Saves go into the executable's folder only in the portable case. Otherwise they go to an
// absolute XDG_DATA_HOME plus "/verdelune", or else to the home folder's .local/share/verdelune.
// An override wins over a data/ folder beside the executable, and the saves then leave the
// executable's folder too.
const PlaceCase Cases[] = {
    {"portable copy", true, "", "", "<exe>/data", "<exe>"},
    {"installed", false, "", "", Installed, "/home/player/.local/share/verdelune"},
    {"installed with XDG_DATA_HOME", false, "", "/xdg", Installed, "/xdg/verdelune"},
    {"relative XDG_DATA_HOME is ignored", false, "", "xdg", Installed,
     "/home/player/.local/share/verdelune"},
    {"override beats data beside", true, "/elsewhere/data", "", "/elsewhere/data",
     "/home/player/.local/share/verdelune"},
};

// Replaces a leading "<exe>" with the given folder. Text without that prefix comes back unchanged.
// For example, "<exe>/data" with "/tmp/x" drops the marker and the slash and gives "/tmp/x/data".
// The bare marker is handled apart, because substr(6) on the five-character "<exe>" would throw.
std::string Expand(const std::string& text, const fs::path& exe) {
    const std::string mark = "<exe>";
    if (text.rfind(mark, 0) != 0) return text;
    if (text == mark) return exe.string();
    return (exe / text.substr(mark.size() + 1)).string();
}

// Aggregate order is executable folder, override, installed data, XDG_DATA_HOME and home. The home
// is fixed at "/home/player", which the expected save paths are built from.
PlaceInputs InputsFor(const PlaceCase& c, const fs::path& exe) {
    return {exe.string(), c.override, Installed, c.xdg, "/home/player"};
}

TEST(PlaceFinderTest, ChoosesDataAndSaveFolders) {
    for (const PlaceCase& c : Cases) {
        // A new scratch folder per case, so a data/ folder made for one case cannot be seen by the
        // next.
        ScratchFolder exe(ScratchFolder::Aside);
        if (c.dataBeside) fs::create_directory(exe.path() / "data");
        const Places places = FindPlaces(InputsFor(c, exe.path()));
        EXPECT_EQ(places.dataFolder, Expand(c.data, exe.path())) << c.name;
        EXPECT_EQ(places.saveFolder, Expand(c.saves, exe.path())) << c.name;
    }
}

TEST(PlaceFinderTest, UnknownExecutableUsesInstalledData) {
    // With no executable path there is no folder to look beside, so the installed data and the
    // home save folder are expected.
    const Places places = FindPlaces({"", "", Installed, "", "/home/player"});
    EXPECT_EQ(places.dataFolder, Installed);
    EXPECT_EQ(places.saveFolder, "/home/player/.local/share/verdelune");
}

// A portable copy in a folder its user cannot write keeps its data but saves in
// the user's folder.
TEST(PlaceFinderTest, ReadOnlyPortableFolderSavesInTheUsersFolder) {
    ScratchFolder exe(ScratchFolder::Aside);
    fs::create_directory(exe.path() / "data");
    ::chmod(exe.path().c_str(), 0555);
    // The permission bits are tested as a normal user in a child process. The lambda reports 0
    // only when both folders match.
    const int result = InChildAsNormalUser([&] {
        const Places places = FindPlaces({exe.path().string(), "", Installed, "", "/home/player"});
        const bool right = places.dataFolder == (exe.path() / "data").string() &&
                           places.saveFolder == "/home/player/.local/share/verdelune";
        return right ? 0 : 1;
    });
    ::chmod(exe.path().c_str(), 0755);
    EXPECT_EQ(result, 0) << "1: wrong places";
}

}  // namespace
