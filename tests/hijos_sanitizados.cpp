// Child processes of the test programs when they are built with ThreadSanitizer or
// AddressSanitizer (scripts/tsan, scripts/asan); an empty file otherwise.
//
// QProcess (Qt 6.4) starts a program by cloning with CLONE_VM | CLONE_VFORK: until it calls exec,
// the child runs in the parent's memory on the parent's main-thread state. A sanitizer's own work
// in that child then lands in the parent's bookkeeping. ThreadSanitizer's handling of the clone
// marks the parent as a process forked while it had threads: the main thread stops publishing its
// synchronisation (every later handover through a lock reads as a race) and the next thread
// started ends the run ("starting new threads after multi-threaded fork"). Later Qt versions start
// children with a plain fork under the sanitizers; this does the same for Qt 6.4, so a run goes on
// past a test that starts an outside program with the sanitizer's picture of the parent intact.
// The program itself keeps Qt's clone: the child only sets up its descriptors and calls exec.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int clone(int (*cuerpo)(void*), void* pila, int banderas, void* arg, ...) {
    using Clone = int (*)(int (*)(void*), void*, int, void*, pid_t*, void*, pid_t*);
    static const auto siguiente = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    va_list resto;
    va_start(resto, arg);
    pid_t* const padre_tid = va_arg(resto, pid_t*);
    void* const tls = va_arg(resto, void*);
    pid_t* const hijo_tid = va_arg(resto, pid_t*);
    va_end(resto);
    // A process (not a thread) sharing our memory until it execs: give it a copy instead.
    if ((banderas & CLONE_VM) && (banderas & CLONE_VFORK) && !(banderas & CLONE_THREAD))
        banderas &= ~(CLONE_VM | CLONE_VFORK);
    return siguiente(cuerpo, pila, banderas, arg, padre_tid, tls, hijo_tid);
}

#endif
