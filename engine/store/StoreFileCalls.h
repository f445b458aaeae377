#pragma once
// The file calls a store write goes through, in one table. The game uses the
// system's own; a test puts in calls that note what was done to which file, so
// the order that makes a write survive a power cut (the new file's bytes synced
// before it takes the store's name, the folder synced after) can be checked,
// which no kill of a process can show.

#include <sys/types.h>

namespace eng {

struct StoreFileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* bytes, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};

// The calls the store makes now: the system's, unless a test put others in.
StoreFileCalls& storeFileCalls();
// The system's calls.
StoreFileCalls systemStoreFileCalls();

} // namespace eng
