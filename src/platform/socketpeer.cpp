/*
 * Compares the user id the kernel holds for a socket's peer with this process's effective one; a
 * failed query gives false.
 */
#include "platform/socketpeer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace tq {

bool SocketPeer::IsThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

} // namespace tq
