// A page starts no processes: links go to the page (engine/web sets the link launcher), and the
// desktop's launcher, still linked in, fails politely if it is ever reached.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}
