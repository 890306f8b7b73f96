#include "game/GatedDisk.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <memory>

namespace qan::server {
namespace {

/// What SQLite holds for each open file: ours first, then the system's own in the same block.
struct GatedFile {
    sqlite3_file base;
    const GatedDisk* disk;

    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

GatedFile& gated(sqlite3_file* file) {
    return *reinterpret_cast<GatedFile*>(file);
}

sqlite3_file* real(sqlite3_file* file) {
    return gated(file).real();
}

int close(sqlite3_file* file) {
    return real(file)->pMethods->xClose(real(file));
}

int read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    return real(file)->pMethods->xRead(real(file), bytes, size, offset);
}

int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    if (!gated(file).disk->mayWrite()) return SQLITE_IOERR_WRITE;
    return real(file)->pMethods->xWrite(real(file), bytes, size, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (!gated(file).disk->mayWrite()) return SQLITE_IOERR_TRUNCATE;
    return real(file)->pMethods->xTruncate(real(file), size);
}

int sync(sqlite3_file* file, int flags) {
    if (!gated(file).disk->mayWrite()) return SQLITE_IOERR_FSYNC;
    return real(file)->pMethods->xSync(real(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}

int lock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xLock(real(file), level);
}

int unlock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved) {
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return real(file)->pMethods->xFileControl(real(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}

int deviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// The save keeps its lock for itself, so it needs no shared memory and no mapping; these only refuse politely.
int shmMap(sqlite3_file*, int, int, int, void volatile**) {
    return SQLITE_IOERR_SHMMAP;
}

constexpr sqlite3_io_methods kMethods = {
    .iVersion = 2,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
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

GatedDisk::GatedDisk(std::function<bool()> gate)
    : m_gate(std::move(gate)),
      m_name(fmt::format("gated-{}", static_cast<const void*>(this))),
      m_disk(sqlite3_vfs_find(nullptr)),
      m_vfs(std::make_unique<sqlite3_vfs>(*m_disk)) {
    sqlite3_vfs& vfs = *m_vfs;
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(sizeof(GatedFile)) + m_disk->szOsFile;
    vfs.pNext = nullptr;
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
    vfs.xSetSystemCall = nullptr;
    vfs.xGetSystemCall = nullptr;
    vfs.xNextSystemCall = nullptr;
    sqlite3_vfs_register(&vfs, 0);
}

GatedDisk::~GatedDisk() {
    sqlite3_vfs_unregister(m_vfs.get());
}

}  // namespace qan::server
