// Decoded pictures kept with the identity of the file each came from. A picture is
// used again only while its file still has that identity, so a picture replaced while
// the program runs is read and drawn anew at once; a hover or a repaint of an
// unchanged picture costs one look at the file instead of a read and a decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/file_identity.h"
#include "platform/image.h"

namespace numira {

enum class PictureError {
    None,
    Unreadable,   // missing, not a regular file, too large a file, a read error
    Undecodable,  // not a picture the decoder takes
    TooLarge,     // wider or taller than the window can show
};

struct PictureLookup {
    PictureError error = PictureError::None;
    std::shared_ptr<const Image> picture;  // set unless error is not None
};

class PictureCache {
public:
    // Keeps decoded pictures of at most `budgetBytes` in all; the least recently used
    // go first.
    explicit PictureCache(std::size_t budgetBytes);

    PictureLookup picture(const std::string& fullPath);

    std::size_t heldBytes() const { return m_heldBytes; }
    std::size_t reads() const { return m_reads; }  // files read and decoded so far

private:
    struct Entry {
        FileIdentity identity;
        // File times have a coarse grain: a file written in the same tick as its read
        // could change again without a new identity, so such a picture is read again
        // until its modification time lies safely in the past.
        bool trusted = false;
        std::shared_ptr<const Image> picture;
        std::list<std::string>::iterator recency;
    };
    void forget(std::unordered_map<std::string, Entry>::iterator entry);

    std::size_t m_budgetBytes;
    std::size_t m_heldBytes = 0;
    std::size_t m_reads = 0;
    std::unordered_map<std::string, Entry> m_entries;
    std::list<std::string> m_recency;  // most recently used first
};

// The program's one cache (pictures are the same files whichever screen draws them).
PictureCache& pictureCache();

}  // namespace numira
