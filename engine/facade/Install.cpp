/*
 * Installs the five sport modules once per process; call_once makes concurrent callers wait, and
 * an installer that throws leaves the flag unset, so a later call starts again from baseball.
 */
#include "engine/facade/Install.h"

#include <mutex>

#include "engine/sports/baseball/Install.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/football/Install.h"
#include "engine/sports/hockey/Install.h"
#include "engine/sports/soccer/Install.h"

namespace VexoEngine20 {

void InstallFacade() {
    static std::once_flag once;
    std::call_once(once, [] {
        InstallBaseball();
        InstallBasketball();
        InstallFootball();
        InstallHockey();
        InstallSoccer();
    });
}

} // namespace VexoEngine20
