// Multimedia file I/O over real files, for reading: RIFF chunk descent and ascent, seeking, and
// reads through the service's own I/O buffer, which a caller may also work on directly
// (mmioGetInfo, mmioAdvance, mmioSetInfo). Chunks of odd size are followed by a pad byte.
//
// The I/O buffer holds the bytes of the file from lBufOffset on; the logical position is
// lBufOffset plus the bytes already taken (pchNext - pchBuffer). A refill reads from the logical
// position, so bytes not yet taken are never skipped.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/stand_in.h"
#include "platform/win32.h"
#include "registry.h"

// State of one open multimedia file. In buffered mode begin <= next <= end_read <= begin + buffer
// size holds, and the logical position is buffer_offset plus (next - begin). In unbuffered mode
// the buffer is empty and buffer_offset is itself the logical position.
struct stand_in_mmio {
    int fd = -1;
    // Set only at open, by MMIO_ALLOCBUF. It decides whether position, filled and read_bytes use
    // the buffer pointers at all.
    bool buffered = false;
    std::vector<char> buffer;
    LONG buffer_offset = 0;  // file offset of the buffer's first byte
    char* next = nullptr;
    // One past the last byte read into the buffer; next == end_read means every buffered byte has
    // been taken.
    char* end_read = nullptr;
};

namespace {

// Buffer size for files opened with MMIO_ALLOCBUF and no cchBuffer of their own. A change affects
// only later opens.
long buffer_size = MMIO_DEFAULTBUFFER;
// Owns every open file. The key is the record's own address, so find answers null for a handle
// that was never opened here or is already closed.
std::map<HMMIO, std::unique_ptr<stand_in_mmio>> files;

stand_in_mmio* find(HMMIO file) {
    auto it = files.find(file);
    return it == files.end() ? nullptr : it->second.get();
}

char* begin(stand_in_mmio* f) {
    return f->buffer.data();
}
// Zero when unbuffered, so the in-buffer test in seek_to and lDiskOffset both reduce to
// buffer_offset.
LONG filled(stand_in_mmio* f) {
    return f->buffered ? static_cast<LONG>(f->end_read - begin(f)) : 0;
}
// For example, buffer_offset 4096 with next 10 bytes past the buffer start gives 4106.
LONG position(stand_in_mmio* f) {
    return f->buffered ? f->buffer_offset + static_cast<LONG>(f->next - begin(f)) : f->buffer_offset;
}

// Empties the buffer and places the logical position at the offset.
void reposition(stand_in_mmio* f, LONG offset) {
    // Afterwards position(f) equals offset in both modes, because next is back at the buffer
    // start.
    f->buffer_offset = offset;
    f->next = begin(f);
    f->end_read = begin(f);
}

// Fills the buffer from the logical position. False on a read error.
bool refill(stand_in_mmio* f) {
    // The argument is evaluated before reposition resets next, so the new buffer starts exactly at
    // the first byte not yet taken. A pread of 0 at end of file leaves next == end_read. On a read
    // error the buffer is left empty at the logical position.
    reposition(f, position(f));
    ssize_t got = pread(f->fd, begin(f), f->buffer.size(), f->buffer_offset);
    if (got < 0) {
        return false;
    }
    f->end_read = begin(f) + got;
    return true;
}

// Reads up to bytes from the logical position; -1 on a read error.
LONG read_bytes(stand_in_mmio* f, char* destination, LONG bytes) {
    if (!f->buffered) {
        // Unbuffered reads go straight to the caller, and buffer_offset advances by what was read.
        // A short read is returned as it is.
        ssize_t got = pread(f->fd, destination, static_cast<size_t>(bytes), f->buffer_offset);
        if (got < 0) {
            return -1;
        }
        f->buffer_offset += static_cast<LONG>(got);
        return static_cast<LONG>(got);
    }
    LONG done = 0;
    // Trace with a 4-byte buffer, a 6-byte file, position 0 and bytes 10: refill gives 4, take 4;
    // refill gives 2, take 2; refill gives 0, break; the result is 6.
    while (done < bytes) {
        if (f->next == f->end_read) {
            if (!refill(f)) {
                return -1;
            }
            // A refill that reads nothing means end of file. The bytes gathered so far are
            // returned, possibly 0.
            if (f->next == f->end_read) {
                break;
            }
        }
        LONG take = std::min<LONG>(bytes - done, static_cast<LONG>(f->end_read - f->next));
        std::memcpy(destination + done, f->next, static_cast<size_t>(take));
        f->next += take;
        done += take;
    }
    return done;
}

// Moves the logical position, keeping the buffer when the offset lies within it.
bool seek_to(stand_in_mmio* f, long long offset) {
    // Positions are kept as LONG, so a negative target or one beyond LONG's range is refused, and
    // the caller reports failure.
    if (offset < 0 || offset > std::numeric_limits<LONG>::max()) {
        return false;
    }
    LONG target = static_cast<LONG>(offset);
    // A target from buffer_offset up to and including the end of the read bytes only moves next.
    // For example, with buffer_offset 100 and filled 50, a target of 120 sets next to begin + 20,
    // while 151 empties the buffer and the next read refills from 151.
    if (f->buffered && target >= f->buffer_offset && target <= f->buffer_offset + filled(f)) {
        f->next = begin(f) + (target - f->buffer_offset);
    } else {
        reposition(f, target);
    }
    return true;
}

DWORD read_word(const char* bytes) {
    // Assembles a little-endian 32-bit value, as RIFF stores ids and sizes. Each byte is cast to
    // BYTE first so that bytes of 0x80 and above are not sign-extended.
    return static_cast<DWORD>(static_cast<BYTE>(bytes[0])) | static_cast<DWORD>(static_cast<BYTE>(bytes[1])) << 8 |
           static_cast<DWORD>(static_cast<BYTE>(bytes[2])) << 16 |
           static_cast<DWORD>(static_cast<BYTE>(bytes[3])) << 24;
}

std::string fourcc_text(FOURCC code) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // Takes the code's bytes from low to high, which is the order its characters appear in the
        // file. Non-printable bytes show as '?' in the log.
        char c = static_cast<char>((code >> (8 * i)) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

std::string chunk_arguments(const MMCKINFO* chunk, UINT flags) {
    return (chunk != nullptr ? fourcc_text(chunk->ckid) : "(null)") + "," + std::to_string(flags);
}

// The common start of the calls on an open file that give an MMRESULT: logs the call, answers an
// injected failure, finds the file and wants the record. False, with the answer, when the call
// ends there.
bool enter(const char* name, const std::string& arguments, HMMIO file, const void* record, stand_in_mmio** f,
           MMRESULT* answer) {
    // Order matters: the call is logged and an injected failure is answered before the handle is
    // checked, so even a bad handle can be made to fail. A bad handle is reported ahead of a null
    // record.
    stand_in::log_call(std::string(name) + "(" + arguments + ")");
    intptr_t result = 0;
    if (stand_in::should_fail(name, &result)) {
        *answer = static_cast<MMRESULT>(result);
        return false;
    }
    *f = find(file);
    if (*f == nullptr) {
        *answer = MMSYSERR_INVALHANDLE;
        return false;
    }
    if (record == nullptr) {
        *answer = MMSYSERR_INVALPARAM;
        return false;
    }
    return true;
}

}  // namespace

namespace stand_in {

void set_mmio_buffer_size(long bytes) {
    // Zero or a negative size restores MMIO_DEFAULTBUFFER.
    buffer_size = bytes > 0 ? bytes : MMIO_DEFAULTBUFFER;
}

int mmio_live_count(const std::string& kind) {
    return kind == "mmio" ? static_cast<int>(files.size()) : 0;
}

}  // namespace stand_in

extern "C" HMMIO WINAPI mmioOpenA(LPSTR path, LPMMIOINFO info, DWORD flags) {
    stand_in::log_call("mmioOpenA(" + std::string(path != nullptr ? path : "(null)") + "," + std::to_string(flags) +
                       ")");
    intptr_t result = 0;
    // An injected failure returns the given value as the handle without registering any file, and
    // sets wErrorRet when a record is given.
    if (stand_in::should_fail("mmioOpenA", &result)) {
        if (info != nullptr) {
            info->wErrorRet = MMIOERR_CANNOTOPEN;
        }
        return reinterpret_cast<HMMIO>(result);
    }
    auto fail = [info](UINT error) -> HMMIO {
        if (info != nullptr) {
            info->wErrorRet = error;
        }
        return nullptr;
    };
    // Reading only.
    if ((flags & ~static_cast<DWORD>(MMIO_ALLOCBUF)) != MMIO_READ) {
        // Reading is the only access accepted. Any flag besides MMIO_READ and MMIO_ALLOCBUF is
        // refused.
        return fail(MMSYSERR_NOTSUPPORTED);
    }
    if (path == nullptr) {
        return fail(MMIOERR_FILENOTFOUND);
    }
    int fd = open(stand_in::native_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // The errno from open decides the answer: a missing file gives MMIOERR_FILENOTFOUND, and
        // anything else gives MMIOERR_CANNOTOPEN.
        return fail(errno == ENOENT ? MMIOERR_FILENOTFOUND : MMIOERR_CANNOTOPEN);
    }
    struct stat about {};
    // Only regular files are accepted. The descriptor is closed before failing so it does not stay
    // open.
    if (fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
        close(fd);
        return fail(MMIOERR_CANNOTOPEN);
    }
    auto file = std::make_unique<stand_in_mmio>();
    file->fd = fd;
    if ((flags & MMIO_ALLOCBUF) != 0) {
        file->buffered = true;
        long size = info != nullptr && info->cchBuffer > 0 ? info->cchBuffer : buffer_size;
        file->buffer.resize(static_cast<size_t>(size));
    }
    // Runs after the resize, so next and end_read point into the buffer's final storage. Resizing
    // the vector later would leave them pointing at freed memory.
    reposition(file.get(), 0);
    // The handle is the record's address. It stays valid while the map changes, because the
    // unique_ptr keeps the record in place.
    HMMIO handle = reinterpret_cast<HMMIO>(file.get());
    files.emplace(handle, std::move(file));
    return handle;
}

extern "C" MMRESULT WINAPI mmioClose(HMMIO file, UINT flags) {
    stand_in::log_call("mmioClose(" + std::to_string(flags) + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("mmioClose", &result)) {
        return static_cast<MMRESULT>(result);
    }
    auto it = files.find(file);
    if (it == files.end()) {
        return MMSYSERR_INVALHANDLE;
    }
    // Erasing the record frees the buffer, so pointers handed out by mmioGetInfo must not be used
    // after the close.
    close(it->second->fd);
    files.erase(it);
    return MMSYSERR_NOERROR;
}

extern "C" LONG WINAPI mmioRead(HMMIO file, HPSTR destination, LONG bytes) {
    stand_in::log_call("mmioRead(" + std::to_string(bytes) + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("mmioRead", &result)) {
        return static_cast<LONG>(result);
    }
    stand_in_mmio* f = find(file);
    // A negative count, or a null destination with a nonzero count, gives -1. A zero count with a
    // null destination reads nothing and returns 0.
    if (f == nullptr || bytes < 0 || (destination == nullptr && bytes > 0)) {
        return -1;
    }
    return read_bytes(f, destination, bytes);
}

extern "C" LONG WINAPI mmioSeek(HMMIO file, LONG offset, int origin) {
    stand_in::log_call("mmioSeek(" + std::to_string(offset) + "," + std::to_string(origin) + ")");
    intptr_t result = 0;
    if (stand_in::should_fail("mmioSeek", &result)) {
        return static_cast<LONG>(result);
    }
    stand_in_mmio* f = find(file);
    if (f == nullptr) {
        return -1;
    }
    long long base = 0;
    // SEEK_CUR counts from the logical position. The descriptor's own offset is never used,
    // because every read goes through pread.
    if (origin == SEEK_CUR) {
        base = position(f);
    } else if (origin == SEEK_END) {
        struct stat about {};
        if (fstat(f->fd, &about) != 0) {
            return -1;
        }
        // SEEK_END takes the file's size afresh from fstat on each call.
        base = about.st_size;
    } else if (origin != SEEK_SET) {
        return -1;
    }
    // The sum is formed in long long so that it cannot wrap; seek_to refuses anything outside
    // 0..LONG max. Seeking past the end is allowed, and a later read there returns 0.
    if (!seek_to(f, base + offset)) {
        return -1;
    }
    return position(f);
}

extern "C" MMRESULT WINAPI mmioGetInfo(HMMIO file, LPMMIOINFO info, UINT flags) {
    stand_in_mmio* f = nullptr;
    MMRESULT answer = MMSYSERR_NOERROR;
    if (!enter("mmioGetInfo", std::to_string(flags), file, info, &f, &answer)) {
        return answer;
    }
    // The whole record is zeroed first, so every field not set below reads as 0.
    std::memset(info, 0, sizeof *info);
    info->dwFlags = f->buffered ? MMIO_ALLOCBUF : 0;
    info->fccIOProc = mmioFOURCC('D', 'O', 'S', ' ');
    info->cchBuffer = static_cast<LONG>(f->buffer.size());
    info->pchBuffer = f->buffered ? begin(f) : nullptr;
    info->pchNext = f->next;
    info->pchEndRead = f->end_read;
    info->pchEndWrite = f->buffered ? begin(f) + f->buffer.size() : nullptr;
    info->lBufOffset = f->buffer_offset;
    // lDiskOffset is the file offset just past the bytes read into the buffer.
    info->lDiskOffset = f->buffer_offset + filled(f);
    info->hmmio = file;
    return MMSYSERR_NOERROR;
}

extern "C" MMRESULT WINAPI mmioSetInfo(HMMIO file, const MMIOINFO* info, UINT flags) {
    stand_in_mmio* f = nullptr;
    MMRESULT answer = MMSYSERR_NOERROR;
    if (!enter("mmioSetInfo", std::to_string(flags), file, info, &f, &answer)) {
        return answer;
    }
    // An unbuffered file has no buffer to take bytes from, so the call succeeds without looking at
    // the record.
    if (!f->buffered) {
        return MMSYSERR_NOERROR;
    }
    // The caller may only have moved its next-byte pointer within the bytes read.
    if (info->pchBuffer != begin(f) || info->pchEndRead != f->end_read || info->pchNext < begin(f) ||
        info->pchNext > f->end_read) {
        return MMSYSERR_INVALPARAM;
    }
    // Only the next-byte pointer is adopted, which moves the logical position past the bytes the
    // caller took.
    f->next = info->pchNext;
    return MMSYSERR_NOERROR;
}

extern "C" MMRESULT WINAPI mmioAdvance(HMMIO file, LPMMIOINFO info, UINT flags) {
    stand_in_mmio* f = nullptr;
    MMRESULT answer = MMSYSERR_NOERROR;
    if (!enter("mmioAdvance", std::to_string(flags), file, info, &f, &answer)) {
        return answer;
    }
    if (flags != MMIO_READ) {
        return MMSYSERR_NOTSUPPORTED;
    }
    if (!f->buffered) {
        return MMIOERR_UNBUFFERED;
    }
    if (info->pchBuffer != begin(f) || info->pchNext < begin(f) || info->pchNext > f->end_read) {
        return MMSYSERR_INVALPARAM;
    }
    // The caller's pointer is adopted before the refill, so reading resumes where the caller
    // stopped. For example, with lBufOffset 0 and pchNext at buffer + 300, the refill reads from
    // 300 and lBufOffset becomes 300.
    f->next = info->pchNext;
    if (!refill(f)) {
        return MMIOERR_CANNOTREAD;
    }
    // At the end of the file the buffer stays empty: pchNext equals pchEndRead.
    info->pchNext = f->next;
    info->pchEndRead = f->end_read;
    info->lBufOffset = f->buffer_offset;
    info->lDiskOffset = f->buffer_offset + filled(f);
    return MMSYSERR_NOERROR;
}

extern "C" MMRESULT WINAPI mmioDescend(HMMIO file, LPMMCKINFO chunk, const MMCKINFO* parent, UINT flags) {
    stand_in_mmio* f = nullptr;
    MMRESULT answer = MMSYSERR_NOERROR;
    if (!enter("mmioDescend", chunk_arguments(chunk, flags), file, chunk, &f, &answer)) {
        return answer;
    }
    // Only a plain descent (0) or MMIO_FINDCHUNK is offered; other search flags are refused.
    if (flags != 0 && flags != MMIO_FINDCHUNK) {
        return MMSYSERR_NOTSUPPORTED;
    }
    const bool search = flags == MMIO_FINDCHUNK;
    const FOURCC wanted = chunk->ckid;
    const long long parent_end =
        parent != nullptr ? static_cast<long long>(parent->dwDataOffset) + parent->cksize : LLONG_MAX;
    for (;;) {
        long long start = position(f);
        if (start >= parent_end) {
            return MMIOERR_CHUNKNOTFOUND;
        }
        char header[8];
        // A short header means end of file, which is reported as chunk not found.
        if (read_bytes(f, header, 8) != 8) {
            return MMIOERR_CHUNKNOTFOUND;
        }
        FOURCC id = read_word(header);
        DWORD size = read_word(header + 4);
        if (!search || id == wanted) {
            chunk->ckid = id;
            chunk->cksize = size;
            // The data starts after the 8-byte header. The file is left positioned there, or 4
            // bytes further on for RIFF and LIST, whose form type is read next.
            chunk->dwDataOffset = static_cast<DWORD>(start + 8);
            chunk->dwFlags = 0;
            chunk->fccType = 0;
            if (id == FOURCC_RIFF || id == FOURCC_LIST) {
                char type[4];
                if (read_bytes(f, type, 4) != 4) {
                    return MMIOERR_CHUNKNOTFOUND;
                }
                chunk->fccType = read_word(type);
            }
            return MMSYSERR_NOERROR;
        }
        // A skipped chunk also skips its pad byte. For example, start 12 and size 5 give 12 + 8 +
        // 5 + 1 = 26.
        long long after = start + 8 + size + (size & 1);
        if (!seek_to(f, after)) {
            return MMIOERR_CHUNKNOTFOUND;
        }
    }
}

extern "C" MMRESULT WINAPI mmioAscend(HMMIO file, LPMMCKINFO chunk, UINT flags) {
    stand_in_mmio* f = nullptr;
    MMRESULT answer = MMSYSERR_NOERROR;
    if (!enter("mmioAscend", chunk_arguments(chunk, flags), file, chunk, &f, &answer)) {
        return answer;
    }
    // Moves to the end of the chunk's data plus the pad byte of an odd size, whatever the current
    // position. For example, dwDataOffset 20 with cksize 7 gives 28.
    long long after = static_cast<long long>(chunk->dwDataOffset) + chunk->cksize + (chunk->cksize & 1);
    if (!seek_to(f, after)) {
        return MMIOERR_CANNOTSEEK;
    }
    return MMSYSERR_NOERROR;
}
