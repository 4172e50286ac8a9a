// @file Fuzzes the receive side of a connection: the stream read by the socket, cut at "PT" into messages, kept
// in the network client's ring and dispatched from it (opened in place) as the per-frame pump does. Bit 6 of the
// first byte reads through the proxy socket's receive (`clProxySocket::OnReceive`) instead of the plain one.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "net/cNet.h"
#include "net/clClientSocket.h"
#include "support/LoopbackServer.h"

namespace {

/// A socket on one end of a local socket pair, taken as connected (the state after a completed connect).
template <class Socket>
class Paired : public Socket {
public:
    explicit Paired(IClientSocketEventDelegate* delegate) : Socket(delegate) {}
    void Attach(int descriptor) {
        this->PrepareConnect(clClientSocket::kDefaultConnectTimeout);
        this->m_nSocket = descriptor;
        this->m_bConnected = true;
    }
};

/// Chunk lengths of the stream, as a peer's sends and the kernel's reads could cut it: the first byte of the
/// input picks the pattern (0: everything at once), the rest is the stream.
class Chunker {
public:
    explicit Chunker(uint8_t pattern) : m_state(pattern), m_whole(pattern == 0) {}
    size_t Next(size_t left) {
        if (m_whole) return left;
        m_state = m_state * 1103515245u + 12345u;
        const size_t limits[] = {1, 3, 16, 17, 100, 1500, 70000};
        const size_t limit = limits[(m_state >> 16) % (sizeof(limits) / sizeof(limits[0]))];
        const size_t length = 1 + (m_state >> 8) % limit;
        return length < left ? length : left;
    }

private:
    uint32_t m_state;
    bool m_whole;
};

/// Writes what the pair takes now (the peer end is non-blocking); answers the count.
size_t PeerSend(int peer, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t sent = ::send(peer, data + done, size - done, MSG_NOSIGNAL);
        if (sent <= 0) break;
        done += static_cast<size_t>(sent);
    }
    return done;
}

/// One frame of the program: the socket polls (sends, reads, frames), then one message leaves the ring.
template <class Socket>
void Frame(Socket& socket, cNet& net) {
    socket.Update();
    net.processPacketCallback();
}

/// Sends the stream to the socket in chunks and pumps until everything sent has left the ring.
template <class Socket>
void Run(const uint8_t* data, size_t size, cNet* net, int ends[2]) {
    Paired<Socket> socket(net);
    socket.Attach(ends[0]);  // the socket closes this end
    Chunker chunks(data[0] & ~0x40);
    const uint8_t* stream = data + 1;
    size_t left = size - 1;
    for (int stalls = 0; left > 0 && socket.GetSocket() >= 0 && stalls < 4;) {
        const size_t sent = PeerSend(ends[1], stream, chunks.Next(left));
        stream += sent;
        left -= sent;
        stalls = sent ? 0 : stalls + 1;
        // The pair is full while the socket holds a message back for the ring: frames go by until it is empty.
        if (!sent) {
            while (net->getRing().GetReadAvail() > 0) net->processPacketCallback();
        }
        Frame(socket, *net);
    }
    // The stream is over: the pump keeps running until the ring is empty.
    for (int frames = 0; frames < 4096 && (net->getRing().GetReadAvail() > 0 || socket.IsReceivePaused()) &&
                         socket.GetSocket() >= 0;
         ++frames) {
        Frame(socket, *net);
    }
    while (net->getRing().GetReadAvail() > 0) net->processPacketCallback();
    socket.CloseSocket();
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    const std::string first = loopback::wireMessage(18001, "first");
    const std::string packed = loopback::wireMessage(18002, std::string(5000, 'p'), 7);  // travels compressed
    const std::string empty = loopback::wireMessage(16001, "", 2);
    seeds.push_back(std::string(1, '\0') + first + packed);
    seeds.push_back(std::string(1, '\x05') + "noise PT before " + first + empty + packed);
    seeds.push_back(std::string(1, '\x81') + packed.substr(0, 40) + first + empty);  // a cut message, then whole ones
    seeds.push_back(std::string(1, '\x43') + first + packed.substr(0, 100) + empty);    // through the proxy socket
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static cNet* net = cNet::sharedClass();
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return 0;
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    if (data[0] & 0x40) {
        Run<clProxySocket>(data, size, net, ends);
    } else {
        Run<clClientSocket>(data, size, net, ends);
    }
    ::close(ends[1]);
    net->CloseAllSocket(true);
    return 0;
}
