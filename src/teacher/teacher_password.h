// The teacher's password: one line in DATA/ucitel.dat holding its Argon2id hash (the
// accounts' hashing and checks), written atomically under the DATA/ lock. It keeps the
// curious out of the teacher's room; anybody who may write DATA/ can replace the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace numira {

inline constexpr std::string_view kTeacherPasswordFile = "DATA/ucitel.dat";

enum class TeacherPasswordState {
    Missing,     // no file yet: the password is to be set
    Set,         // the file holds a hash
    Unreadable,  // the file exists but cannot be read (or is not a regular file)
    Damaged,     // the file holds something else than one hash this program writes
};

struct TeacherPassword {
    TeacherPasswordState state = TeacherPasswordState::Missing;
    std::string hash;  // with Set
};

TeacherPassword readTeacherPassword(const std::filesystem::path& workDir);

// Only a password of the file's hash matches; a missing or damaged file matches nothing.
bool teacherPasswordMatches(const TeacherPassword& stored, std::string_view typed);

enum class TeacherPasswordWrite { Written, Empty, HashFailed, Locked, WriteFailed };

// Replaces the file with the hash of `password` (which must not be empty).
TeacherPasswordWrite writeTeacherPassword(const std::filesystem::path& workDir, std::string_view password);

}  // namespace numira
