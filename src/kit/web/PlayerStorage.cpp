#include "kit/PlayerStorage.h"

#include <emscripten.h>

// The player's folder is the browser's storage (IndexedDB) mounted in the
// page's file system: read in once before the game looks at its files, and
// after every write the one file written is stored, which waits until the
// browser has it. Storing only that file keeps a second tab's files: a copy
// of this tab's whole folder would delete or roll back what the other wrote.

namespace {

std::string mountedFolder;

// The C library's fsync() stores the file's whole file system as syncfs(false)
// does, which is the very copy this file avoids: the storage mounted here
// reads the browser's copy in only, and leaves every write to StoreFile.
EM_ASYNC_JS(int, MountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    const loadOnly = Object.assign(Object.create(IDBFS), {
        syncfs: (mount, populate, done) => populate ? IDBFS.syncfs(mount, populate, done) : done(null),
    });
    try {
        FS.mkdirTree(path);
        FS.mount(loadOnly, {}, path);
    } catch (error) {
        console.error("The browser's storage cannot hold the game's files: " + error);
        return 0;
    }
    return await new Promise(resolve => FS.syncfs(true, error => {
        if (error) console.error("The game's files cannot be read from the browser: " + error);
        resolve(error ? 0 : 1);
    }));
});

// The file and the folders between it and the mount, in one transaction: all
// of them are stored or none.
EM_ASYNC_JS(int, StoreFile, (const char* folder, const char* file), {
    const mount = PATH_FS.resolve(UTF8ToString(folder));
    const path = PATH_FS.resolve(UTF8ToString(file));
    const refused = error => {
        console.error("The game's files cannot be written to the browser: " + error);
        return 0;
    };
    if (!path.startsWith(mount + "/")) return refused(path + " is not in " + mount);
    const paths = [];
    for (let at = path; at !== mount; at = PATH.dirname(at)) paths.unshift(at);
    return await new Promise(resolve => IDBFS.getDB(mount, (error, db) => {
        if (error) return resolve(refused(error));
        let transaction;
        try {
            transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        } catch (error) {
            return resolve(refused(error));
        }
        let failure = null;
        const fail = error => {
            failure = failure || error || new Error("refused");
            try { transaction.abort(); } catch (ignored) {}
        };
        transaction.oncomplete = () => resolve(failure ? refused(failure) : 1);
        transaction.onabort = () => resolve(refused(failure || transaction.error));
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        for (const at of paths) {
            IDBFS.loadLocalEntry(at, (error, entry) => {
                if (error) return fail(error);
                IDBFS.storeRemoteEntry(store, at, entry, error => { if (error) fail(error); });
            });
        }
    }));
});

}  // namespace

void OpenPlayerStorage(const std::string& folder) {
    if (MountAndLoad(folder.c_str()) != 0) mountedFolder = folder;
}

// Without the browser's storage the file lives only as long as the page.
bool KeepReplacedFile(const std::string& path) {
    return !mountedFolder.empty() && StoreFile(mountedFolder.c_str(), path.c_str()) != 0;
}
