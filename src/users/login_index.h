// Log-in name -> a number (an index into a list of records): an open-addressing table
// of views of the names, so that indexing a large file costs no allocation per name.
// The views must outlive the table. The accounts reader uses it to find a name read
// twice, the merge to find an account by its name.
//
// The table's slots hold only a part of the name's hash and the place of the name in a
// list of entries, 8 bytes each: at 100,000 names the table takes about 4 MiB instead of
// the 10 MiB that slots holding the views would take at the same load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace numira {

class LoginIndex {
public:
    explicit LoginIndex(std::size_t expected) {
        std::size_t size = 64;
        while (size < expected * 2) size *= 2;
        m_slots.resize(size);
        m_entries.reserve(expected);
    }

    std::size_t* find(std::string_view login) {
        Slot* slot = lookUp(hashOf(login), login).found;
        return slot ? &m_entries[slot->entry].value : nullptr;
    }

    // False (and the old value kept) when the name is there.
    bool emplace(std::string_view login, std::size_t value) {
        const std::size_t hash = hashOf(login);
        Place place = lookUp(hash, login);
        if (place.found) return false;
        if (place.free->entry == kEmpty) ++m_filled;
        *place.free = {tagOf(hash), static_cast<std::uint32_t>(m_entries.size())};
        m_entries.push_back({login, value});
        if (m_filled * 2 > m_slots.size()) grow();
        return true;
    }

    void assign(std::string_view login, std::size_t value) {
        if (std::size_t* existing = find(login))
            *existing = value;
        else
            emplace(login, value);
    }

    void erase(std::string_view login) {
        if (Slot* slot = lookUp(hashOf(login), login).found) slot->entry = kErased;
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    static constexpr std::uint32_t kErased = 0xFFFFFFFE;
    struct Slot {
        std::uint32_t tag = 0;  // the hash's high bits, to pass over most other names unread
        std::uint32_t entry = kEmpty;
    };
    struct Entry {
        std::string_view login;
        std::size_t value;
    };
    struct Place {
        Slot* found = nullptr;  // the slot holding the name
        Slot* free = nullptr;   // else where it would go
    };

    static std::size_t hashOf(std::string_view login) { return std::hash<std::string_view>{}(login); }
    static std::uint32_t tagOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32) ^ static_cast<std::uint32_t>(hash); }

    Place lookUp(std::size_t hash, std::string_view login) {
        const std::size_t mask = m_slots.size() - 1;
        const std::uint32_t tag = tagOf(hash);
        Place place;
        for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
            Slot& slot = m_slots[index];
            if (slot.entry == kEmpty) {
                if (!place.free) place.free = &slot;
                return place;
            }
            if (slot.entry == kErased) {
                if (!place.free) place.free = &slot;
            } else if (slot.tag == tag && m_entries[slot.entry].login == login) {
                place.found = &slot;
                return place;
            }
        }
    }

    void grow() {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        m_filled = 0;
        for (const Slot& slot : old) {
            if (slot.entry == kEmpty || slot.entry == kErased) continue;
            *lookUp(hashOf(m_entries[slot.entry].login), m_entries[slot.entry].login).free = slot;
            ++m_filled;
        }
    }

    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;  // every name emplaced, erased ones too
    std::size_t m_filled = 0;      // used or erased slots
};

}  // namespace numira
