/*
 * Makes a uniquely named folder in the system temporary folder, and in Entered mode makes it the
 * working folder. On destruction it goes back to the previous folder and, in the creating process
 * only, removes the tree, ignoring errors.
 */
#include "support/ScratchFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

// The creating process id is kept, so a forked child holding a copy of this object never deletes
// the folder.
ScratchFolder::ScratchFolder(Mode mode) : owner_(getpid()) {
    std::string pattern = (fs::temp_directory_path() / "verdelune-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern holds the new folder's path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw fs::filesystem_error("cannot make a scratch folder", pattern,
                                   std::error_code(errno, std::generic_category()));
    }
    path_ = pattern;
    if (mode == Entered) {
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // previous_ is set only in Entered mode, so an Aside folder leaves the working folder alone.
    if (!previous_.empty()) fs::current_path(previous_, ignored);
    if (getpid() == owner_) fs::remove_all(path_, ignored);
}
