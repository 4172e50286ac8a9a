// @file One non-blocking TCP connection to a server, polled once a frame, framing the stream into messages.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <vector>

class clClientSocket;

/// Result of a connect attempt.
enum _ERROR {
    _ERROR_NONE = 0,            ///< connected
    _ERROR_RESOLVE = 1,         ///< name resolution or socket creation failed
    _ERROR_POLL = 2,            ///< the readiness poll failed during the asynchronous connect
    _ERROR_GETFLAGS = 3,        ///< reading the descriptor flags failed
    _ERROR_NONBLOCK = 4,        ///< switching to non-blocking mode failed
    _ERROR_CONNECT = 5,         ///< the connect call failed at once
    _ERROR_TIMEOUT = 6,         ///< the connect timed out
    _ERROR_SOCKET_ERROR = 7,    ///< reading the pending error failed, or it was not zero
    _ERROR_SYNC_CONNECT = 8,    ///< synchronous connect mode (never used)
};

/// What a socket tells its owner. Calls arrive on the main thread from inside `clClientSocket::Update`
/// (or `Connect`, for an attempt that fails at once).
///
/// Points of attention:
/// - The delegate may close or delete OTHER sockets in a call, never the one that is calling.
/// - `OnCompletePacket` data is a pooled copy valid only during the call: copy what must stay.
class IClientSocketEventDelegate {
public:
    virtual ~IClientSocketEventDelegate() = default;
    virtual void OnConnect(clClientSocket* socket) = 0;
    virtual void OnDisConnect(clClientSocket* socket) = 0;
    virtual void OnCompletePacket(clClientSocket* socket, char* data, int length) = 0;
    virtual void OnError(clClientSocket* socket, _ERROR error) = 0;
    virtual void OnRecvPacket(clClientSocket* socket) = 0;
    /// Whether a complete message of `length` bytes can be taken now. While it answers false the socket
    /// keeps the message queued, stops reading and asks again on the next `Update`.
    virtual bool CanAcceptPacket(clClientSocket* socket, int length) {
        (void)socket;
        (void)length;
        return true;
    }
};

/// A growable byte queue of a socket: bytes are held from the start of the memory.
///
/// Points of attention:
/// - `AddData` is all or nothing; `DelData` moves the rest down (cost proportional to what stays).
class CStreamBuf {
public:
    CStreamBuf() = default;
    ~CStreamBuf() { Destroy(); }
    CStreamBuf(const CStreamBuf&) = delete;
    CStreamBuf& operator=(const CStreamBuf&) = delete;

    /// Replaces the memory with `size` bytes (size ≥ 1), used 0. False for size < 1.
    bool Init(int size);
    void Destroy();
    /// Appends n > 0 bytes when they fit: n; else 0 and nothing changes.
    int AddData(const void* data, int n);
    /// Counts n bytes written directly into the free part: n; 0 when that would exceed the capacity.
    int AddUsedSize(int n);
    /// Drops n bytes from the front: n; 0 for n < 0 or n > used.
    int DelData(int n);

    char* GetData() const { return m_pData; }
    char* GetFreePtr() const { return m_pData ? m_pData + m_nUsed : nullptr; }
    int GetCapacity() const { return m_nCapacity; }
    int GetUsed() const { return m_nUsed; }
    int GetFree() const { return m_nCapacity - m_nUsed; }

private:
    char* m_pData = nullptr;  ///< the memory, owned
    int m_nCapacity = 0;      ///< bytes of memory
    int m_nUsed = 0;          ///< bytes held from the start
};

/// One TCP connection to a server, driven from the main thread: never blocks, has no thread. The owner
/// calls `Update()` once per frame; the socket finishes a pending connect, sends what is queued, reads,
/// cuts the stream into whole messages at their "PT" magic and hands each one to its delegate. Sending
/// copies the message into one of 30 process-wide send buffers, compresses and scrambles the copy,
/// stamps the connection's sequence number and queues it.
///
/// Owned by whoever created it (the network client owns its two); the delegate is not owned.
///
/// What always holds: descriptor −1 ⇔ closed; connected ⇒ both queues allocated; the sequence counter
/// restarts at every connect and close (the first message carries 1).
///
/// Points of attention:
/// - Every connect failure reaches the delegate once, as `OnError`, after all resolved addresses were
///   tried (each with a fresh socket), with a log line of the address and why; `OnDisConnect` only follows
///   an established connection.
/// - A send that cannot be queued (too big for a send buffer or for the free part of the queue) closes
///   the connection with notice: the owner's disconnect rules take over. `SendData` answers false then.
/// - When the delegate cannot take a complete message (`CanAcceptPacket` false) the socket stops reading
///   until it can; a message longer than the receive queue can never complete and closes the connection.
/// - A "PT" that does not start a scrambled header is not a message start: framing skips it.
/// - The destructor closes without notice.
class clClientSocket {
public:
    static constexpr int kSendQueueSize = 655360;      ///< send queue bytes
    static constexpr int kRecvQueueSize = 327680;      ///< receive queue bytes
    static constexpr int kSendBufferSize = 655360;     ///< the most a process-wide send buffer holds
    static constexpr int kSendBufferCount = 30;        ///< send buffers in rotation
    static constexpr int kDefaultConnectTimeout = 10;  ///< seconds
    static constexpr int kPollMicroseconds = 50;       ///< select time-out of every poll

    explicit clClientSocket(IClientSocketEventDelegate* delegate);
    virtual ~clClientSocket();
    clClientSocket(const clClientSocket&) = delete;
    clClientSocket& operator=(const clClientSocket&) = delete;

    /// Starts an asynchronous connect to host:port with a time-out in whole seconds. 1 while the connect
    /// is under way (Update completes it), 0 when it already failed (the delegate got OnError). Only the
    /// asynchronous mode exists: `async` false fails with OnError 8.
    virtual int Connect(const char* host, unsigned short port, int timeoutSeconds, bool async);
    /// Own hook at a successful connect.
    virtual void OnConnect(int code);
    /// Reads what arrived and frames it.
    virtual void OnReceive(int code);
    /// Sends the queue when it is not empty.
    virtual void OnSend(int code);

    /// The per-frame poll.
    void Update();
    /// Queues one built message (a whole message of `length` bytes). False when not connected, for
    /// length ≤ 0, or when it could not be queued (then the connection was closed with notice).
    bool SendData(const void* message, int length);
    /// Bytes the process-wide send buffers hold: each as large as the last message through it needed
    /// (kSendBufferSize at most), a buffer not yet taken none.
    static long long SendBufferBytes();
    /// Writes as much of the queue as the kernel takes: the bytes sent, 0 when it would block, −1 when
    /// nothing is queued or on failure (after closing).
    int Send(int flags = 0);
    /// The framing loop over the receive queue.
    void PacketProc();
    /// Closes (shut down for reading, closed), clears the connected flag and the sequence, frees both
    /// queues; with `notify` and a connection that was established, tells the delegate OnDisConnect.
    void Close(bool notify);
    /// Close without notice.
    void CloseSocket();
    /// The end of every connect attempt.
    void HandleOnConnect(_ERROR code);

    bool IsConnected() const { return m_bConnected; }
    bool IsConnecting() const { return m_bAsyncConnecting; }
    int GetSocket() const { return m_nSocket; }
    uint32_t GetSendSequence() const { return m_nSendSequence; }
    int GetConnectTimeout() const { return m_nConnectTimeout; }
    bool IsReceivePaused() const { return m_bReceivePaused; }
    const CStreamBuf& GetSendQueue() const { return m_SendBuf; }
    const CStreamBuf& GetRecvQueue() const { return m_RecvBuf; }
    IClientSocketEventDelegate* GetDelegate() const { return m_pDelegate; }

protected:
    /// Starts a connect to the address at `index` of the resolved list with a new socket; returns 1 while
    /// pending, else the result of the failure path.
    int ConnectAddress(size_t index);
    /// Resets the queues, counters and poll time-out for a new attempt.
    bool PrepareConnect(int timeoutSeconds);
    /// Cuts whole messages off the receive queue and hands them to the delegate (no OnRecvPacket).
    void FrameQueue();
    /// Replaces the resolved list by one address (for connects to a given address).
    void SetSingleAddress(const sockaddr* address, int length);

    int m_nSocket = -1;                        ///< descriptor, −1 when closed
    long m_nPollSeconds = 0;                   ///< poll time-out, seconds
    long m_nPollMicroseconds = kPollMicroseconds; ///< poll time-out, microseconds
    uint32_t m_nSendSequence = 0;              ///< send counter, 0 after connect and close
    CStreamBuf m_SendBuf;                      ///< send queue (allocated at connect)
    CStreamBuf m_RecvBuf;                      ///< receive queue (allocated at connect)
    bool m_bAsyncConnecting = false;           ///< an asynchronous connect is pending
    int m_nConnectTimeout = kDefaultConnectTimeout; ///< whole seconds
    int64_t m_nConnectStart = 0;               ///< wall seconds at the connect start, 0 when none
    bool m_bConnected = false;                 ///< the connection is established
    bool m_bReceivePaused = false;             ///< a complete message waits for the delegate: no reading
    std::vector<sockaddr_storage> m_Addresses; ///< resolved addresses of the pending connect
    std::vector<int> m_AddressLengths;         ///< their lengths
    size_t m_nAddressIndex = 0;                ///< the address being tried
    IClientSocketEventDelegate* m_pDelegate = nullptr; ///< not owned
    std::string m_sConnectTarget;              ///< the pending connect's host:port as asked, for the log
    int m_nConnectErrno = 0;                   ///< the system's error of a connect step that failed, 0 none
};

/// The socket class the network client creates: a `clClientSocket` with proxy settings that this system
/// never sets. With proxy kind 0 (always) it behaves as a direct socket.
///
/// Points of attention:
/// - `Close()` closes WITHOUT notifying the delegate (unlike `Close(true)`).
class clProxySocket : public clClientSocket {
public:
    explicit clProxySocket(IClientSocketEventDelegate* delegate) : clClientSocket(delegate) {}
    ~clProxySocket() override = default;

    int Connect(const char* host, unsigned short port, int timeoutSeconds, bool async) override;
    void OnConnect(int code) override;
    void OnReceive(int code) override;

    using clClientSocket::Close;
    /// Closes without notice.
    virtual void Close();
    /// Connects to one given address (asynchronous only); 1 while pending, 0 on failure.
    virtual int Connect(const sockaddr* address, int length, int timeoutSeconds, bool async);
    /// A proxy step failed: ends the connect attempt with that code.
    virtual void OnProxyOperationFailed(int code);
    /// Proxy listen step: nothing to do without a proxy.
    virtual void OnListenFinished(unsigned long& address, int& port);

    int GetProxyKind() const { return m_nProxyKind; }
    bool IsDirect() const { return m_bDirect; }

private:
    int m_nProxyKind = 0;             ///< 0: no proxy (the only kind used)
    std::vector<char> m_ProxyHost;    ///< proxy host (never set)
    [[maybe_unused]] unsigned short m_nProxyPort = 0;  ///< proxy port (never set)
    std::vector<char> m_ProxyUser;    ///< proxy user name (never set)
    std::vector<char> m_ProxyPassword; ///< proxy password (never set)
    [[maybe_unused]] int m_nHandshakeState = 0;  ///< proxy handshake step (never advanced)
    bool m_bDirect = false;           ///< connected without proxy
};
