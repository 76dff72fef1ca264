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

    // While an event is served, a file is looked at once: the memory game draws one
    // card picture 130 times in a paint. Between events every file is looked at again,
    // so a picture replaced while the program runs is drawn new at the next event.
    //
    // A pointer move draws again, over and over, pictures the screen already shows; in
    // one, a picture the screen shows at the same place from the same file is left as
    // it is without a look at the file (what a move actually changes is drawn from the
    // file as it is now).
    enum class Event { Drawing, PointerMove };
    class EventScope {
    public:
        explicit EventScope(PictureCache& cache, Event event = Event::Drawing)
            : m_cache(cache), m_outerEvent(cache.m_currentEvent) {
            ++m_cache.m_eventDepth;
            ++m_cache.m_event;
            m_cache.m_currentEvent = event;
        }
        ~EventScope() {
            --m_cache.m_eventDepth;
            m_cache.m_currentEvent = m_outerEvent;
        }
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        PictureCache& m_cache;
        Event m_outerEvent;
    };

    // Whether a picture the screen already shows may be left without a look at its file.
    bool leavesShownPictures() const { return m_eventDepth > 0 && m_currentEvent == Event::PointerMove; }

    std::size_t heldBytes() const { return m_heldBytes; }
    std::size_t reads() const { return m_reads; }  // files read and decoded so far
    std::size_t looks() const { return m_looks; }  // identities of files looked at so far

private:
    struct Entry {
        FileIdentity identity;
        // File times have a coarse grain: a file written in the same tick as its read
        // could change again without a new identity, so such a picture is read again
        // until its modification time lies safely in the past.
        bool trusted = false;
        std::uint64_t checkedInEvent = 0;  // the event in which the identity was last looked at
        std::shared_ptr<const Image> picture;
        std::list<std::string>::iterator recency;
    };
    void forget(std::unordered_map<std::string, Entry>::iterator entry);

    std::size_t m_budgetBytes;
    std::size_t m_heldBytes = 0;
    std::size_t m_reads = 0;
    std::size_t m_looks = 0;
    int m_eventDepth = 0;
    std::uint64_t m_event = 0;
    Event m_currentEvent = Event::Drawing;
    std::unordered_map<std::string, Entry> m_entries;
    std::list<std::string> m_recency;  // most recently used first
};

// The program's one cache (pictures are the same files whichever screen draws them).
PictureCache& pictureCache();

}  // namespace numira
