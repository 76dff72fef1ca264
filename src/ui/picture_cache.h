// Decoded pictures kept with the identity of the file each came from. A picture is
// used again only while its file still has that identity, so a picture replaced while
// the program runs is read and drawn anew at once. The picture folder is opened once
// and its files looked at and read relative to it. Where the system notifies changes
// of the files and of every folder on their way, a picture no notification has touched
// since its file was last looked at is used without a look; elsewhere (notifications
// refused or lost, a file system that does not report every change) each file is
// looked at once per event, and the folder's path too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/change_watch.h"
#include "platform/file_identity.h"
#include "platform/open_folder.h"
#include "platform/text_hash.h"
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

    // The picture file `relative` to `folder`. A folder other than the last one asked
    // for is opened anew (and the pictures of the last one forgotten).
    PictureLookup picture(const std::filesystem::path& folder, std::string_view relative);

    // Whether changes are taken from the system's notifications where it gives them
    // (the default); without, every file is looked at once per event.
    void useNotifications(bool use);
    bool usesNotifications() const { return m_useNotifications; }
    // Whether the open folder's path and everything on it is watched now.
    bool watchesFolder() const { return m_folderWatched; }

    // While an event is served, a file is looked at once: the memory game draws one
    // card picture 130 times in a paint. Between events every file is looked at again
    // unless the notifications say it is unchanged, so a picture replaced while the
    // program runs is drawn new at the next event.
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
        // A change of the file or of a folder on its way would have been notified since
        // the identity was last looked at.
        bool watched = false;
    };
    // Looked up by the path as drawn, with no string made for it.
    using Entries = std::unordered_map<std::string, Entry, TextHash, std::equal_to<>>;
    void forget(Entries::iterator entry);
    void forgetAll();
    void prepare(const std::filesystem::path& folder);
    void openFolder(const std::filesystem::path& folder);
    void watchFolder();
    void everythingChanged();
    std::optional<ChangeWatch::WatchedPath> watchPicture(const std::string& relative);
    void noteWatched(Entry& entry, const std::string& relative, const std::optional<ChangeWatch::WatchedPath>& watched);

    std::size_t m_budgetBytes;
    std::size_t m_heldBytes = 0;
    std::size_t m_reads = 0;
    std::size_t m_looks = 0;
    int m_eventDepth = 0;
    std::uint64_t m_event = 0;
    Event m_currentEvent = Event::Drawing;
    Entries m_entries;                 // by the path relative to the folder
    std::list<std::string> m_recency;  // most recently used first

    bool m_useNotifications = true;
    std::unique_ptr<OpenFolder> m_folder;
    std::unique_ptr<ChangeWatch> m_watch;
    bool m_folderWatched = false;       // the folder's path is watched: m_folderKeys, m_folderTarget
    bool m_watchAgain = false;          // the notifications lost some: the folder's path is to be watched again
    std::uint64_t m_preparedEvent = 0;  // the event whose notifications were last taken
    std::unordered_set<ChangeWatch::Key, ChangeWatch::KeyHash> m_folderKeys;
    std::filesystem::path m_folderTarget;  // the folder's path without links
    // The pictures each notification would touch.
    std::unordered_map<ChangeWatch::Key, std::unordered_set<std::string>, ChangeWatch::KeyHash> m_watchers;
    std::vector<ChangeWatch::Key> m_touched;
    std::string m_readBuffer;  // the last file read; its memory serves the next read
};

// The program's one cache (pictures are the same files whichever screen draws them).
PictureCache& pictureCache();

}  // namespace numira
