// Log-in name -> a number (an index into a list of records): an open-addressing table
// of views of the names, so that indexing a large file costs no allocation per name.
// The views must outlive the table. The accounts reader uses it to find a name read
// twice, the merge to find an account by its name.
#pragma once

#include <cstddef>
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
    }

    std::size_t* find(std::string_view login) {
        Slot* slot = lookUp(hashOf(login), login).found;
        return slot ? &slot->value : nullptr;
    }

    // False (and the old value kept) when the name is there.
    bool emplace(std::string_view login, std::size_t value) {
        const std::size_t hash = hashOf(login);
        Place place = lookUp(hash, login);
        if (place.found) return false;
        if (place.free->state == State::Empty) ++m_filled;
        *place.free = {hash, login, value, State::Used};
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
        if (Slot* slot = lookUp(hashOf(login), login).found) slot->state = State::Erased;
    }

private:
    enum class State : unsigned char { Empty, Used, Erased };
    struct Slot {
        std::size_t hash = 0;
        std::string_view login;
        std::size_t value = 0;
        State state = State::Empty;
    };
    struct Place {
        Slot* found = nullptr;  // the slot holding the name
        Slot* free = nullptr;   // else where it would go
    };

    static std::size_t hashOf(std::string_view login) { return std::hash<std::string_view>{}(login); }

    Place lookUp(std::size_t hash, std::string_view login) {
        const std::size_t mask = m_slots.size() - 1;
        Place place;
        for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
            Slot& slot = m_slots[index];
            if (slot.state == State::Empty) {
                if (!place.free) place.free = &slot;
                return place;
            }
            if (slot.state == State::Erased) {
                if (!place.free) place.free = &slot;
            } else if (slot.hash == hash && slot.login == login) {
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
            if (slot.state != State::Used) continue;
            *lookUp(slot.hash, slot.login).free = slot;
            ++m_filled;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_filled = 0;  // used or erased slots
};

}  // namespace numira
