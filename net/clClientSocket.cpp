// @file One non-blocking TCP connection to a server, polled once a frame, framing the stream into messages.
#include "net/clClientSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "host/engine/Clock.h"
#include "host/render/Q7Log.h"
#include "net/CCommMsg.h"
#include "net/CMsgBuffer.h"

namespace {

/// A process-wide send buffer: as large as the last message that went through it needed.
struct SendBuffer {
    std::unique_ptr<char[]> bytes;
    int capacity = 0;
};

SendBuffer g_sendBuffers[clClientSocket::kSendBufferCount];
int g_lastSendBuffer = clClientSocket::kSendBufferCount - 1;  ///< index of the buffer used last

/// Bytes a buffer may hold beyond twice its message's need before it is made again at the need.
constexpr int kSendBufferSlack = 1024;

/// The next buffer of the rotation with room for `need` bytes. A buffer is made when a message needs it, at
/// that message's size, and left unfilled (the copy writes every byte it sends); it is made again for a larger
/// message and for one far smaller, so a large message does not keep its memory beyond its turn.
char* nextSendBuffer(int need) {
    g_lastSendBuffer = (g_lastSendBuffer + 1) % clClientSocket::kSendBufferCount;
    SendBuffer& buffer = g_sendBuffers[g_lastSendBuffer];
    if (buffer.capacity < need || buffer.capacity > 2 * need + kSendBufferSlack) {
        buffer.bytes.reset();
        buffer.bytes.reset(new char[static_cast<size_t>(need)]);
        buffer.capacity = need;
    }
    return buffer.bytes.get();
}

void ignoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

/// "address:port" of a resolved address ("" for a family other than IPv4 and IPv6).
std::string addressText(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address);
        if (!inet_ntop(AF_INET, &in.sin_addr, text, sizeof text)) return std::string();
        return std::string(text) + ":" + std::to_string(ntohs(in.sin_port));
    }
    if (address.ss_family == AF_INET6) {
        const auto& in = reinterpret_cast<const sockaddr_in6&>(address);
        if (!inet_ntop(AF_INET6, &in.sin6_addr, text, sizeof text)) return std::string();
        return "[" + std::string(text) + "]:" + std::to_string(ntohs(in.sin6_port));
    }
    return std::string();
}

/// Why a connect failed, for the log: the step and the system's error (a resolver's code when below 0).
std::string connectFailure(_ERROR code, int error, int timeoutSeconds) {
    const std::string system = error > 0 ? std::strerror(error) : error < 0 ? gai_strerror(error) : std::string();
    switch (code) {
        case _ERROR_RESOLVE: return "the host name does not resolve" + (system.empty() ? "" : " (" + system + ")");
        case _ERROR_TIMEOUT: return "no answer within " + std::to_string(timeoutSeconds) + " s";
        case _ERROR_SYNC_CONNECT: return "a synchronous connect, which is not supported";
        default: return system.empty() ? "connect step " + std::to_string(static_cast<int>(code)) + " failed" : system;
    }
}

}  // namespace

// --- CStreamBuf ---

bool CStreamBuf::Init(int size) {
    if (size < 1) return false;
    Destroy();
    // Not filled: only bytes written into the queue are read, so its pages are touched as it fills.
    m_pData = new char[static_cast<size_t>(size)];
    m_nCapacity = size;
    m_nUsed = 0;
    return true;
}

void CStreamBuf::Destroy() {
    delete[] m_pData;
    m_pData = nullptr;
    m_nCapacity = 0;
    m_nUsed = 0;
}

int CStreamBuf::AddData(const void* data, int n) {
    if (!data || n <= 0 || !m_pData || n > m_nCapacity - m_nUsed) return 0;
    std::memcpy(m_pData + m_nUsed, data, static_cast<size_t>(n));
    m_nUsed += n;
    return n;
}

int CStreamBuf::AddUsedSize(int n) {
    if (n < 0 || n > m_nCapacity - m_nUsed) return 0;
    m_nUsed += n;
    return n;
}

int CStreamBuf::DelData(int n) {
    if (n < 0 || n > m_nUsed) return 0;
    if (n > 0 && n < m_nUsed) std::memmove(m_pData, m_pData + n, static_cast<size_t>(m_nUsed - n));
    m_nUsed -= n;
    return n;
}

// --- clClientSocket ---

clClientSocket::clClientSocket(IClientSocketEventDelegate* delegate) : m_pDelegate(delegate) { ignoreBrokenPipe(); }

clClientSocket::~clClientSocket() { CloseSocket(); }

bool clClientSocket::PrepareConnect(int timeoutSeconds) {
    CloseSocket();
    m_nConnectTimeout = timeoutSeconds;
    m_SendBuf.Init(kSendQueueSize);
    m_RecvBuf.Init(kRecvQueueSize);
    m_nSendSequence = 0;
    m_nPollSeconds = 0;
    m_nPollMicroseconds = kPollMicroseconds;
    return true;
}

int clClientSocket::Connect(const char* host, unsigned short port, int timeoutSeconds, bool async) {
    PrepareConnect(timeoutSeconds);
    m_sConnectTarget = std::string(host ? host : "(no host)") + ":" + std::to_string(port);
    m_nConnectErrno = 0;
    if (!async) {
        HandleOnConnect(_ERROR_SYNC_CONNECT);
        return 0;
    }
    char service[8];
    std::snprintf(service, sizeof(service), "%u", static_cast<unsigned>(port));
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;  // a client lookup: no passive flag
    addrinfo* results = nullptr;
    const int resolved = host ? getaddrinfo(host, service, &hints, &results) : EAI_NONAME;
    if (resolved != 0 || !results) {
        m_nConnectErrno = resolved == EAI_SYSTEM ? errno : resolved;  // a resolver's code is below 0
        if (results) freeaddrinfo(results);
        HandleOnConnect(_ERROR_RESOLVE);
        return 0;
    }
    m_Addresses.clear();
    m_AddressLengths.clear();
    for (addrinfo* at = results; at; at = at->ai_next) {
        if (!at->ai_addr || at->ai_addrlen > sizeof(sockaddr_storage)) continue;
        sockaddr_storage address;
        std::memset(&address, 0, sizeof(address));
        std::memcpy(&address, at->ai_addr, at->ai_addrlen);
        m_Addresses.push_back(address);
        m_AddressLengths.push_back(static_cast<int>(at->ai_addrlen));
    }
    freeaddrinfo(results);
    if (m_Addresses.empty()) {
        HandleOnConnect(_ERROR_RESOLVE);
        return 0;
    }
    ConnectAddress(0);
    return m_bAsyncConnecting ? 1 : 0;
}

void clClientSocket::SetSingleAddress(const sockaddr* address, int length) {
    m_Addresses.clear();
    m_AddressLengths.clear();
    if (!address || length <= 0 || length > static_cast<int>(sizeof(sockaddr_storage))) return;
    sockaddr_storage copy;
    std::memset(&copy, 0, sizeof(copy));
    std::memcpy(&copy, address, static_cast<size_t>(length));
    m_Addresses.push_back(copy);
    m_AddressLengths.push_back(length);
    m_sConnectTarget = addressText(copy);
    m_nConnectErrno = 0;
}

int clClientSocket::ConnectAddress(size_t index) {
    if (index >= m_Addresses.size()) {
        HandleOnConnect(_ERROR_RESOLVE);
        return 0;
    }
    m_nAddressIndex = index;
    // Every address gets a socket of its own: a socket whose connect failed cannot be connected again.
    if (m_nSocket >= 0) {
        ::close(m_nSocket);
        m_nSocket = -1;
    }
    const sockaddr* address = reinterpret_cast<const sockaddr*>(&m_Addresses[index]);
    m_nSocket = ::socket(address->sa_family, SOCK_STREAM, 0);
    if (m_nSocket < 0 || m_nSocket >= FD_SETSIZE) {
        m_nConnectErrno = m_nSocket < 0 ? errno : EMFILE;
        if (m_nSocket >= 0) ::close(m_nSocket);
        m_nSocket = -1;
        HandleOnConnect(_ERROR_RESOLVE);
        return 0;
    }
    m_bAsyncConnecting = true;
    m_nConnectStart = gfx::Clock::wallSeconds();
    const int flags = ::fcntl(m_nSocket, F_GETFL, 0);
    if (flags < 0) {
        m_nConnectErrno = errno;
        HandleOnConnect(_ERROR_GETFLAGS);
        return 0;
    }
    if (::fcntl(m_nSocket, F_SETFL, flags | O_NONBLOCK) < 0) {
        m_nConnectErrno = errno;
        HandleOnConnect(_ERROR_NONBLOCK);
        return 0;
    }
    // Every message goes out whole in one send: no small writes to coalesce. Without this a message sent
    // while an earlier one waits for the server's (delayed) acknowledgement is held back for that time.
    int noDelay = 1;
    ::setsockopt(m_nSocket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    if (::connect(m_nSocket, address, static_cast<socklen_t>(m_AddressLengths[index])) != 0 && errno != EINPROGRESS) {
        m_nConnectErrno = errno;
        HandleOnConnect(_ERROR_CONNECT);
        return 0;
    }
    // Also a connect that completed at once is finished by the next poll.
    return 1;
}

void clClientSocket::HandleOnConnect(_ERROR code) {
    m_bAsyncConnecting = false;
    m_nConnectStart = 0;
    if (code != _ERROR_NONE) {
        if (m_nAddressIndex + 1 < m_Addresses.size()) {
            ConnectAddress(m_nAddressIndex + 1);
            return;
        }
        std::string where = m_sConnectTarget;
        if (m_nAddressIndex < m_Addresses.size()) {
            const std::string address = addressText(m_Addresses[m_nAddressIndex]);
            if (!address.empty() && address != where) where += " (" + address + ")";
        }
        Q7Log("clClientSocket: no connection to %s: %s", where.c_str(),
              connectFailure(code, m_nConnectErrno, m_nConnectTimeout).c_str());
        m_Addresses.clear();
        m_AddressLengths.clear();
        m_nAddressIndex = 0;
        if (m_pDelegate) m_pDelegate->OnError(this, code);
        Close(true);  // never connected: no OnDisConnect
        return;
    }
    m_bConnected = true;
    m_Addresses.clear();
    m_AddressLengths.clear();
    m_nAddressIndex = 0;
    OnConnect(0);
    if (m_pDelegate) m_pDelegate->OnConnect(this);
}

void clClientSocket::OnConnect(int code) { (void)code; }

void clClientSocket::Update() {
    if (m_nSocket < 0) return;
    if (m_bAsyncConnecting) {  // the start time may be 0 under a test clock: the flag decides
        fd_set readSet, writeSet;
        FD_ZERO(&readSet);
        FD_ZERO(&writeSet);
        FD_SET(m_nSocket, &readSet);
        FD_SET(m_nSocket, &writeSet);
        timeval wait{m_nPollSeconds, m_nPollMicroseconds};
        const int ready = ::select(m_nSocket + 1, &readSet, &writeSet, nullptr, &wait);
        if (ready < 0) {
            m_nConnectErrno = errno;
            HandleOnConnect(_ERROR_POLL);
        } else if (ready > 0) {
            if (!FD_ISSET(m_nSocket, &readSet) && !FD_ISSET(m_nSocket, &writeSet)) return;
            int error = 0;
            socklen_t length = sizeof(error);
            const bool read = ::getsockopt(m_nSocket, SOL_SOCKET, SO_ERROR, &error, &length) == 0;
            m_nConnectErrno = read ? error : errno;
            HandleOnConnect(read && error == 0 ? _ERROR_NONE : _ERROR_SOCKET_ERROR);
        } else if (gfx::Clock::wallSeconds() - m_nConnectStart > m_nConnectTimeout) {
            HandleOnConnect(_ERROR_TIMEOUT);
        }
        return;
    }
    if (!m_bConnected) return;

    // Messages held back for the delegate go first; reading resumes once they are taken.
    if (m_bReceivePaused) {
        FrameQueue();
        if (m_nSocket < 0) return;
    }
    fd_set readSet, writeSet, errorSet;
    FD_ZERO(&readSet);
    FD_ZERO(&writeSet);
    FD_ZERO(&errorSet);
    FD_SET(m_nSocket, &readSet);
    FD_SET(m_nSocket, &writeSet);
    FD_SET(m_nSocket, &errorSet);
    timeval wait{m_nPollSeconds, m_nPollMicroseconds};
    const int ready = ::select(m_nSocket + 1, &readSet, &writeSet, &errorSet, &wait);
    if (ready < 0) {
        Close(true);
        return;
    }
    if (ready == 0) return;
    if (FD_ISSET(m_nSocket, &writeSet)) OnSend(0);
    if (m_nSocket < 0) return;
    if (FD_ISSET(m_nSocket, &errorSet)) {
        Close(true);
        return;
    }
    if (FD_ISSET(m_nSocket, &readSet)) OnReceive(0);
}

long long clClientSocket::SendBufferBytes() {
    long long bytes = 0;
    for (const SendBuffer& buffer : g_sendBuffers) bytes += buffer.capacity;
    return bytes;
}

bool clClientSocket::SendData(const void* message, int length) {
    if (!m_bConnected || m_nSocket < 0 || !message || length <= 0) return false;
    // A copy is never longer than its message (a packed body that saves nothing is sent plain), and no
    // message longer than a send buffer is sent plain.
    const int need = length < kSendBufferSize ? length : kSendBufferSize;
    char* copy = nextSendBuffer(need);
    // The caller's message is a writable built message: the copy step may mark it "not compressed".
    const int size = CCommMsg::PrepareSendCopy(static_cast<char*>(const_cast<void*>(message)), length, copy, need);
    if (size <= 0) {
        Q7Log("clClientSocket: a message of %d bytes cannot be sent; closing the connection", length);
        Close(true);
        return false;
    }
    if (static_cast<uint8_t>(copy[8]) != CCommMsg::kStateScrambled) {
        ++m_nSendSequence;
        CCommMsg::StampAndEncode(copy, size, static_cast<uint16_t>(m_nSendSequence & 0xFFFF));
    }
    if (!m_SendBuf.AddData(copy, size)) {
        Q7Log("clClientSocket: send queue full (%d of %d bytes used, %d more); closing the connection",
              m_SendBuf.GetUsed(), m_SendBuf.GetCapacity(), size);
        Close(true);
        return false;
    }
    Send();
    return m_nSocket >= 0;
}

int clClientSocket::Send(int flags) {
    if (m_nSocket < 0 || m_SendBuf.GetUsed() <= 0) return -1;
    const ssize_t sent = ::send(m_nSocket, m_SendBuf.GetData(), static_cast<size_t>(m_SendBuf.GetUsed()),
                                flags | MSG_NOSIGNAL);
    if (sent > 0) {
        m_SendBuf.DelData(static_cast<int>(sent));
        return static_cast<int>(sent);
    }
    if (sent < 0 && wouldBlock(errno)) return 0;
    Close(true);
    return -1;
}

void clClientSocket::OnSend(int code) {
    (void)code;
    if (m_SendBuf.GetUsed() > 0) Send();
}

void clClientSocket::OnReceive(int code) {
    (void)code;
    if (m_nSocket < 0 || m_bReceivePaused) return;
    const int room = m_RecvBuf.GetFree();
    if (room <= 0) {
        // Only a message the delegate holds back can fill the queue (longer ones are refused by framing).
        Close(true);
        return;
    }
    const ssize_t got = ::recv(m_nSocket, m_RecvBuf.GetFreePtr(), static_cast<size_t>(room), 0);
    if (got > 0) {
        m_RecvBuf.AddUsedSize(static_cast<int>(got));
        PacketProc();
        return;
    }
    if (got < 0 && wouldBlock(errno)) return;
    Close(true);
}

void clClientSocket::PacketProc() {
    if (!m_bConnected || m_nSocket < 0) return;
    if (m_pDelegate) m_pDelegate->OnRecvPacket(this);
    FrameQueue();
}

void clClientSocket::FrameQueue() {
    if (!m_bConnected || m_nSocket < 0) return;
    m_bReceivePaused = false;
    const int header = CCommMsg::kHeaderSize;
    while (m_RecvBuf.GetUsed() >= header) {
        const char* data = m_RecvBuf.GetData();
        const int used = m_RecvBuf.GetUsed();
        // A message starts at "PT" with a header that reads as scrambled.
        int start = -1;
        int id = 0;
        int body = 0;
        for (int at = 0; at <= used - header; ++at) {
            if (data[at] == 'P' && data[at + 1] == 'T' && CCommMsg::CheckInfo(data + at, &id, &body)) {
                start = at;
                break;
            }
        }
        if (start < 0) {
            m_RecvBuf.DelData(used - header);
            return;
        }
        if (start > 0) m_RecvBuf.DelData(start);
        if (body < 0 || body > m_RecvBuf.GetCapacity() - header) {
            Q7Log("clClientSocket: message %d with a body of %d bytes cannot be framed; closing", id, body);
            Close(true);
            return;
        }
        const int length = header + body;
        if (m_RecvBuf.GetUsed() < length) return;
        if (m_pDelegate && !m_pDelegate->CanAcceptPacket(this, length)) {
            m_bReceivePaused = true;  // kept queued; asked again next frame
            return;
        }
        CBufferUnit* unit = GetMsgRecvPool().GetFreeBuf();
        char* copy = unit ? unit->Prepare(length) : nullptr;
        if (!copy) {
            CMsgBuffer::Release(unit);
            m_bReceivePaused = true;
            return;
        }
        std::memcpy(copy, m_RecvBuf.GetData(), static_cast<size_t>(length));
        m_RecvBuf.DelData(length);
        if (m_pDelegate) m_pDelegate->OnCompletePacket(this, copy, length);
        CMsgBuffer::Release(unit);
        if (m_nSocket < 0) return;
    }
}

void clClientSocket::Close(bool notify) {
    const bool wasConnected = m_bConnected;
    CloseSocket();
    if (notify && wasConnected && m_pDelegate) m_pDelegate->OnDisConnect(this);
}

void clClientSocket::CloseSocket() {
    if (m_nSocket >= 0) {
        ::shutdown(m_nSocket, SHUT_RD);
        ::close(m_nSocket);
    }
    m_nSocket = -1;
    m_bConnected = false;
    m_bAsyncConnecting = false;
    m_bReceivePaused = false;
    m_nConnectStart = 0;
    m_nSendSequence = 0;
    m_SendBuf.Destroy();
    m_RecvBuf.Destroy();
    m_Addresses.clear();
    m_AddressLengths.clear();
    m_nAddressIndex = 0;
}

// --- clProxySocket ---

int clProxySocket::Connect(const char* host, unsigned short port, int timeoutSeconds, bool async) {
    m_bDirect = m_nProxyKind == 0;
    return clClientSocket::Connect(host, port, timeoutSeconds, async);
}

int clProxySocket::Connect(const sockaddr* address, int length, int timeoutSeconds, bool async) {
    m_bDirect = m_nProxyKind == 0;
    PrepareConnect(timeoutSeconds);
    if (!async) {
        HandleOnConnect(_ERROR_SYNC_CONNECT);
        return 0;
    }
    SetSingleAddress(address, length);
    ConnectAddress(0);
    return m_bAsyncConnecting ? 1 : 0;
}

void clProxySocket::OnConnect(int code) { (void)code; }

void clProxySocket::OnReceive(int code) { clClientSocket::OnReceive(code); }

void clProxySocket::Close() { CloseSocket(); }

void clProxySocket::OnProxyOperationFailed(int code) {
    HandleOnConnect(code >= _ERROR_RESOLVE && code <= _ERROR_SYNC_CONNECT ? static_cast<_ERROR>(code)
                                                                          : _ERROR_CONNECT);
}

void clProxySocket::OnListenFinished(unsigned long& address, int& port) {
    (void)address;
    (void)port;
}
