#include "kit/PlayerStorage.h"

#include <emscripten.h>

// The player's folder is the browser's storage (IndexedDB) mounted in the
// page's file system: read in once before the game looks at its files, and
// written back after every write, which waits until the browser has it.

namespace {

bool mounted = false;

EM_ASYNC_JS(int, MountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        console.error("The browser's storage cannot hold the game's files: " + error);
        return 0;
    }
    return await new Promise(resolve => FS.syncfs(true, error => {
        if (error) console.error("The game's files cannot be read from the browser: " + error);
        resolve(error ? 0 : 1);
    }));
});

EM_ASYNC_JS(int, WriteBack, (), {
    return await new Promise(resolve => FS.syncfs(false, error => {
        if (error) console.error("The game's files cannot be written to the browser: " + error);
        resolve(error ? 0 : 1);
    }));
});

}  // namespace

void OpenPlayerStorage(const std::string& folder) {
    mounted = MountAndLoad(folder.c_str()) != 0;
}

// Without the browser's storage the file lives only as long as the page.
bool KeepReplacedFile(const std::string&) { return mounted && WriteBack() != 0; }
