// Three classes with known points, for the overview, export and dialog tests.
#pragma once

#include "users/user_record.h"

namespace numira::testing {

inline UserRecord pupil(const char* name, const char* surname, const char* schoolClass, const char* login,
                        BestPoints points) {
    return {name, surname, schoolClass, login, "heslo", points};
}

// Head first, as the file holds them; deliberately not in class or surname order.
inline UserList threeClasses() {
    return {
        pupil("Eva", "Šimko", "5.A", "simko", {0, 0, 0, 0, 0}),
        pupil("Ivan", "Zeman", "5.B", "zeman", {5, 5, 6, 6, 5}),
        pupil("Anna", "Čierna", "5.A", "cierna", {10, 8, 12, 0, 5}),
        pupil("Marta", "Horák", "6.A", "horak", {1, 2, 3, 4, 5}),
        pupil("Peter", "Cibuľa", "5.A", "cibula", {4, 4, 6, 6, 2}),
        pupil("Jozef", "Adamec", "5.B", "adamec", {10, 10, 12, 12, 10}),
        pupil("Oto", "sova", "5.A", "sova", {3, 0, 1, 0, 0}),
    };
}

}  // namespace numira::testing
