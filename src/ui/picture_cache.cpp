#include "ui/picture_cache.h"

#include <ctime>
#include <new>
#include <span>

#include "platform/dib.h"
#include "platform/geometry.h"

namespace numira {
namespace {

// A picture file is read only when it is a regular file of at most this size: the
// largest picture the window can show (800 x 600) takes 1.9 MiB in 32 bits.
constexpr std::uint64_t kMaxPictureFileBytes = 4u << 20;

// Every picture of the program decoded takes about 16 MiB.
constexpr std::size_t kPictureBudgetBytes = 32u << 20;

// Longer than any file system's grain of modification times.
constexpr std::int64_t kSettledNanoseconds = 2'000'000'000;

std::size_t imageBytes(const Image& image) { return image.pixels.size() * sizeof(std::uint32_t); }

// A file modified 1.5 seconds ago is not settled, one from 3 seconds ago is. A time in the future
// gives a negative age and is not settled either.
bool settled(const FileIdentity& identity) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNanoseconds = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return nowNanoseconds - identity.modifiedNanoseconds > kSettledNanoseconds;
}

}  // namespace

PictureCache::PictureCache(std::size_t budgetBytes) : m_budgetBytes(budgetBytes) {}

void PictureCache::forget(Entries::iterator entry) {
    m_heldBytes -= imageBytes(*entry->second.picture);
    m_recency.erase(entry->second.recency);
    m_entries.erase(entry);
}

void PictureCache::forgetAll() {
    m_entries.clear();
    m_recency.clear();
    m_heldBytes = 0;
    m_watchers.clear();
}

void PictureCache::useNotifications(bool use) {
    m_useNotifications = use;
    m_folder.reset();
    forgetAll();
}

void PictureCache::openFolder(const std::filesystem::path& folder) {
    forgetAll();
    m_folder = std::make_unique<OpenFolder>(folder);
    // A new set of watches: none of the last folder's is left to report.
    m_watch = m_useNotifications ? std::make_unique<ChangeWatch>() : nullptr;
    watchFolder();
}

void PictureCache::watchFolder() {
    m_folderWatched = false;
    m_folderKeys.clear();
    if (!m_watch || !m_watch->usable() || !m_folder->isOpen()) return;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(m_folder->path(), error);
    if (error) return;
    const std::optional<ChangeWatch::WatchedPath> watched = m_watch->watchPath(absolute);
    if (!watched) return;
    // The path watched must lead to the folder opened: it may have been pointed
    // elsewhere before the watches were in place.
    const std::optional<FileIdentity> target = fileIdentity(watched->target);
    if (!target || target->device != m_folder->identity().device || target->inode != m_folder->identity().inode) return;
    m_folderKeys.insert(watched->keys.begin(), watched->keys.end());
    m_folderTarget = watched->target;
    m_folderWatched = true;
}

void PictureCache::everythingChanged() {
    for (auto& [relative, entry] : m_entries) entry.watched = false;
    m_watchers.clear();
    m_folderWatched = false;
    m_watchAgain = true;
}

// Takes the notifications once per event, or the folder's path is looked at once per
// event where they cannot be trusted.
void PictureCache::prepare(const std::filesystem::path& folder) {
    if (!m_folder || m_folder->path() != folder) {
        m_preparedEvent = m_event;
        openFolder(folder);
        return;
    }
    if (m_eventDepth > 0 && m_preparedEvent == m_event) return;
    m_preparedEvent = m_event;
    if (m_folderWatched) {
        m_touched.clear();
        if (!m_watch->drain(m_touched)) everythingChanged();
        for (const ChangeWatch::Key& key : m_touched) {
            if (!m_folderWatched) break;
            if (m_folderKeys.contains(key)) {
                everythingChanged();
                break;
            }
            const auto watchers = m_watchers.find(key);
            if (watchers == m_watchers.end()) continue;
            for (const std::string& relative : watchers->second) {
                const auto entry = m_entries.find(relative);
                if (entry != m_entries.end()) entry->second.watched = false;
            }
            m_watchers.erase(watchers);
        }
        if (m_folderWatched) return;
    }
    if (!m_folder->stillNamed()) {
        openFolder(folder);
        return;
    }
    // After notifications were lost or the folder's path changed, the path is watched
    // anew; one that could not be watched (a file system that does not report every
    // change, the system's limit) stays looked at once per event until it is opened
    // anew.
    if (m_watch && m_watchAgain) {
        m_watchAgain = false;
        watchFolder();
    }
}

std::optional<ChangeWatch::WatchedPath> PictureCache::watchPicture(const std::string& relative) {
    if (!m_folderWatched) return std::nullopt;
    return m_watch->watchPathFrom(m_folderTarget, relative);
}

void PictureCache::noteWatched(Entry& entry, const std::string& relative,
                               const std::optional<ChangeWatch::WatchedPath>& watched) {
    entry.watched = watched.has_value() && entry.trusted;
    if (!entry.watched) return;
    // A notification on the folder's own path makes every picture be looked at again.
    for (const ChangeWatch::Key& key : watched->keys)
        if (!m_folderKeys.contains(key)) m_watchers[key].insert(relative);
}

PictureLookup PictureCache::picture(const std::filesystem::path& folder, std::string_view relativePath) {
    prepare(folder);
    auto found = m_entries.find(relativePath);
    if (found != m_entries.end() && found->second.trusted &&
        (found->second.watched || (m_eventDepth > 0 && found->second.checkedInEvent == m_event))) {
        m_recency.splice(m_recency.begin(), m_recency, found->second.recency);
        return {PictureError::None, found->second.picture};
    }
    ++m_looks;
    const std::string relative(relativePath);
    // Watched before it is looked at, so a change after the look is notified.
    const std::optional<ChangeWatch::WatchedPath> watched = watchPicture(relative);
    const std::optional<FileIdentity> identity = m_folder->identityAt(relative);
    if (found != m_entries.end()) {
        if (identity && found->second.trusted && found->second.identity == *identity) {
            found->second.checkedInEvent = m_event;
            noteWatched(found->second, relative, watched);
            m_recency.splice(m_recency.begin(), m_recency, found->second.recency);
            return {PictureError::None, found->second.picture};
        }
        forget(found);
    }
    if (!identity) return {PictureError::Unreadable, nullptr};

    ++m_reads;
    std::optional<FileIdentity> readIdentity;
    if (m_folder->read(relative, kMaxPictureFileBytes, m_readBuffer, readIdentity) != BoundedReadError::None ||
        !readIdentity)
        return {PictureError::Unreadable, nullptr};
    std::optional<Image> decoded;
    try {
        decoded = decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(m_readBuffer.data()), m_readBuffer.size()));
    } catch (const std::bad_alloc&) {
        decoded.reset();
    }
    if (!decoded) return {PictureError::Undecodable, nullptr};
    if (decoded->width > kClientWidth || decoded->height > kClientHeight) return {PictureError::TooLarge, nullptr};

    static std::uint64_t versions = 0;
    decoded->version = ++versions;
    auto picture = std::make_shared<const Image>(std::move(*decoded));
    const std::size_t bytes = imageBytes(*picture);
    while (!m_recency.empty() && m_heldBytes + bytes > m_budgetBytes) forget(m_entries.find(m_recency.back()));
    if (bytes <= m_budgetBytes) {
        m_recency.push_front(relative);
        // Kept with the identity of the file read, which the watches set up before
        // the look cover.
        Entry entry{*readIdentity, settled(*readIdentity), m_event, picture, m_recency.begin()};
        noteWatched(entry, relative, watched);
        m_entries.emplace(relative, std::move(entry));
        m_heldBytes += bytes;
    }
    return {PictureError::None, std::move(picture)};
}

PictureCache& pictureCache() {
    static PictureCache cache(kPictureBudgetBytes);
    return cache;
}

}  // namespace numira
