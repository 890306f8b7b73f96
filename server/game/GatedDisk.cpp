/*
 * Registers an SQLite file system that passes calls on to the system's own, asking the gate before
 * writes, truncations, flushes and deletions. SQLite allocates one block per open file, which
 * holds a `GatedFile` and behind it the system's file. `open` fills that block and installs
 * `kMethods`, whose functions find the system's file from the pointer that SQLite passes. Calls on
 * the file system itself reach the `GatedDisk` through `pAppData`.
 */
#include "game/GatedDisk.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <memory>

namespace qan::server {
namespace {

/// What SQLite holds for each open file: ours first, then the system's own in the same block.
struct GatedFile {
    // Must stay the first member: SQLite knows the block as a `sqlite3_file*`, and `gated` casts
    // that pointer back.
    sqlite3_file base;
    const GatedDisk* disk;

    // The system's file starts right after this struct. With 16 bytes here, as on a 64-bit
    // platform, it lies at offset 16.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

GatedFile& gated(sqlite3_file* file) {
    return *reinterpret_cast<GatedFile*>(file);
}

sqlite3_file* real(sqlite3_file* file) {
    return gated(file).real();
}

/// Hands the call to the system's own file.
template <auto method, class... Arguments>
int forward(sqlite3_file* file, Arguments... arguments) {
    // `method` names a slot of the method table, so this one template serves functions of
    // different signatures.
    return (real(file)->pMethods->*method)(real(file), arguments...);
}

/// Likewise, if the gate lets it through.
template <auto method, int refusal, class... Arguments>
int gate(sqlite3_file* file, Arguments... arguments) {
    // Each operation has its own error code, and the system's file is not touched when the gate
    // refuses.
    if (!gated(file).disk->mayWrite()) return refusal;
    return forward<method>(file, arguments...);
}

// The save keeps its lock for itself, so it needs no shared memory and no mapping; these only refuse politely.
int shmMap(sqlite3_file*, int, int, int, void volatile**) {
    return SQLITE_IOERR_SHMMAP;
}

// Version 2 ends with the shared memory methods, so SQLite does not look for the mapping calls of
// version 3. A database with a write-ahead log needs exclusive locking here, as SQLite otherwise
// asks for shared memory and fails.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 2,
    .xClose = forward<&sqlite3_io_methods::xClose>,
    .xRead = forward<&sqlite3_io_methods::xRead>,
    .xWrite = gate<&sqlite3_io_methods::xWrite, SQLITE_IOERR_WRITE>,
    .xTruncate = gate<&sqlite3_io_methods::xTruncate, SQLITE_IOERR_TRUNCATE>,
    .xSync = gate<&sqlite3_io_methods::xSync, SQLITE_IOERR_FSYNC>,
    .xFileSize = forward<&sqlite3_io_methods::xFileSize>,
    .xLock = forward<&sqlite3_io_methods::xLock>,
    .xUnlock = forward<&sqlite3_io_methods::xUnlock>,
    .xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock>,
    .xFileControl = forward<&sqlite3_io_methods::xFileControl>,
    .xSectorSize = forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = shmMap,
    .xShmLock = [](sqlite3_file*, int, int, int) { return SQLITE_IOERR_SHMLOCK; },
    .xShmBarrier = [](sqlite3_file*) {},
    .xShmUnmap = [](sqlite3_file*, int) { return SQLITE_OK; },
};

const GatedDisk& diskOf(sqlite3_vfs* vfs) {
    return *static_cast<const GatedDisk*>(vfs->pAppData);
}

sqlite3_vfs* realDisk(sqlite3_vfs* vfs) {
    return diskOf(vfs).disk();
}

// Opening does not ask the gate, even when it makes the file. SQLite closes a file whose
// `pMethods` is set, also after a failed open, so ours is set exactly when the system's file has
// methods to forward to.
int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    GatedFile& ours = gated(file);
    ours.base.pMethods = nullptr;
    ours.disk = &diskOf(vfs);
    const int result = realDisk(vfs)->xOpen(realDisk(vfs), name, ours.real(), flags, outFlags);
    if (ours.real()->pMethods) ours.base.pMethods = &kMethods;
    return result;
}

int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    if (!diskOf(vfs).mayWrite()) return SQLITE_IOERR_DELETE;
    return realDisk(vfs)->xDelete(realDisk(vfs), name, syncFolder);
}

}  // namespace

// The address in the name keeps several living disks apart in SQLite's global list. `m_vfs` starts
// as a copy of `*m_disk`, so `m_disk` has to be declared before it.
GatedDisk::GatedDisk(std::function<bool()> gate)
    : m_gate(std::move(gate)),
      m_name(fmt::format("gated-{}", static_cast<const void*>(this))),
      m_disk(sqlite3_vfs_find(nullptr)),
      m_vfs(std::make_unique<sqlite3_vfs>(*m_disk)) {
    sqlite3_vfs& vfs = *m_vfs;
    vfs.iVersion = 2;
    // SQLite allocates this many bytes per file, room for both parts of the block.
    vfs.szOsFile = static_cast<int>(sizeof(GatedFile)) + m_disk->szOsFile;
    vfs.pNext = nullptr;
    // SQLite keeps this pointer and the one to `this`, which hold because the class cannot be
    // copied.
    vfs.zName = m_name.c_str();
    vfs.pAppData = this;
    vfs.xOpen = open;
    vfs.xDelete = remove;
    vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
        return realDisk(vfs)->xAccess(realDisk(vfs), name, flags, result);
    };
    vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
        return realDisk(vfs)->xFullPathname(realDisk(vfs), name, size, out);
    };
    vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return realDisk(vfs)->xDlOpen(realDisk(vfs), name); };
    vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* out) { realDisk(vfs)->xDlError(realDisk(vfs), size, out); };
    vfs.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* symbol) {
        return realDisk(vfs)->xDlSym(realDisk(vfs), library, symbol);
    };
    vfs.xDlClose = [](sqlite3_vfs* vfs, void* library) { realDisk(vfs)->xDlClose(realDisk(vfs), library); };
    vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
        return realDisk(vfs)->xRandomness(realDisk(vfs), size, out);
    };
    vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) { return realDisk(vfs)->xSleep(realDisk(vfs), microseconds); };
    vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* now) { return realDisk(vfs)->xCurrentTime(realDisk(vfs), now); };
    vfs.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
        return realDisk(vfs)->xGetLastError(realDisk(vfs), size, out);
    };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
        return realDisk(vfs)->xCurrentTimeInt64(realDisk(vfs), now);
    };
    // These three belong to version 3 of the interface, which is not offered here.
    vfs.xSetSystemCall = nullptr;
    vfs.xGetSystemCall = nullptr;
    vfs.xNextSystemCall = nullptr;
    // The 0 keeps the system's own as the default, so a database must name this disk to use it.
    sqlite3_vfs_register(&vfs, 0);
}

// Databases on this disk must be closed before this, since their files still point to it and to
// its gate.
GatedDisk::~GatedDisk() {
    sqlite3_vfs_unregister(m_vfs.get());
}

}  // namespace qan::server
