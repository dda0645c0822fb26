#pragma once

namespace tq {

// The other end of a connected local socket.
class SocketPeer {
public:
    // True when the process at the other end of `socket` (a connected local stream socket)
    // runs as this program's user: for the listening end, as it was when it began to
    // listen; for the connecting end, as it was when it connected.
    static bool IsThisUser(int socket);
};

} // namespace tq
