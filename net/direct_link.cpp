#include "net/direct_link.h"

#include <algorithm>

#include "core/cp1251.h"
#include "core/seats.h"

namespace olk::net {

namespace {

// A seat's name from its wire name: "PC  " shows as "PC".
std::string seatName(const QByteArray& wire)
{
    return cp1251::toUtf8(wire.trimmed().toStdString());
}

bool stillPlaying(const GameEngine& engine)
{
    return engine.state().gameActive && !engine.state().matchOver;
}

}  // namespace

// ------------------------------------------------------------------ host

HostLink::HostLink(GameSession& session, QObject* parent) : QObject(parent), m_session(session)
{
    for (int role = 1; role <= kSeats; ++role) {
        m_names[role] = QByteArray(kComputerName);
    }
    m_session.setLink(this);
    m_clock.start();
    connect(&m_server, &QTcpServer::newConnection, this, &HostLink::onNewConnection);
    connect(&m_server, &QTcpServer::acceptError, this, &HostLink::onAcceptError);
    m_sweep.setInterval(500);
    connect(&m_sweep, &QTimer::timeout, this, &HostLink::sweep);
    m_acceptPause.setSingleShot(true);
    m_acceptPause.setInterval(kAcceptPauseMs);
    connect(&m_acceptPause, &QTimer::timeout, this, [this] {
        if (m_server.isListening()) {
            m_server.resumeAccepting();
        }
    });
    m_chatPace.setSingleShot(true);
    connect(&m_chatPace, &QTimer::timeout, this, &HostLink::sendQueuedChat);
}

HostLink::~HostLink()
{
    // A link may go after the next one took its place.
    if (m_session.engine().link() == this) {
        m_session.setLink(nullptr);
    }
    close();
}

bool HostLink::listen(quint16 port, const QHostAddress& address)
{
    close();
    m_peers.clear();
    m_chatQueue.clear();
    m_lost = false;
    m_matchStarted = false;
    for (int role = 1; role <= kSeats; ++role) {
        m_names[role] = QByteArray(kComputerName);
    }
    return m_server.listen(address, port);
}

int HostLink::joinedPlayers() const
{
    int joined = 0;
    for (const auto& peer : m_peers) {
        joined += peer->role != 0 && peer->socket != nullptr ? 1 : 0;
    }
    return joined;
}

int HostLink::unjoinedConnections() const
{
    return static_cast<int>(std::count_if(m_peers.begin(), m_peers.end(), [](const auto& peer) {
        return peer->role == 0 && peer->socket != nullptr;
    }));
}

NameBlock HostLink::names() const
{
    NameBlock names = m_names;
    names[1] = m_hostName;
    return names;
}

void HostLink::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // The oldest connection that has not joined makes room.
        if (unjoinedConnections() >= kMaxUnjoined) {
            const auto oldest = std::find_if(m_peers.begin(), m_peers.end(), [](const auto& peer) {
                return peer->role == 0 && peer->socket != nullptr;
            });
            drop(oldest->get());
        }
        auto peer = std::make_unique<Peer>();
        peer->socket = socket;
        peer->connectedMs = m_clock.elapsed();
        // Moves are a few dozen bytes each: send them at once.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        peer->receiver.setJoinPhaseOpen(!m_matchStarted);
        peer->quiet.setSingleShot(true);
        peer->quiet.setInterval(MessageReceiver::kChatQuietMs);
        Peer* raw = peer.get();
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { onReadable(raw); });
        connect(socket, &QTcpSocket::disconnected, this, [this, raw] { onDisconnected(raw); });
        connect(&peer->quiet, &QTimer::timeout, this, [this, raw] { onQuiet(raw); });
        m_peers.push_back(std::move(peer));
    }
    sweep();
}

void HostLink::onAcceptError()
{
    // Out of descriptors or memory: the server has paused; try again in a
    // moment rather than at once and for ever.
    m_server.pauseAccepting();
    m_acceptPause.start();
}

void HostLink::sweep()
{
    const qint64 now = m_clock.elapsed();
    for (const auto& peer : m_peers) {
        if (peer->role == 0 && peer->socket != nullptr &&
            now - peer->connectedMs >= m_joinDeadlineMs) {
            drop(peer.get());
        }
    }
    // The records of connections that went without joining are no longer
    // anybody's; those of joined players stay until the next listen, since
    // their handlers may still be on the stack.
    std::erase_if(m_peers, [](const auto& peer) { return peer->socket == nullptr && !peer->wasJoined; });
    if (unjoinedConnections() > 0) {
        if (!m_sweep.isActive()) {
            m_sweep.start();
        }
    } else {
        m_sweep.stop();
    }
}

void HostLink::onReadable(Peer* peer)
{
    const QByteArray bytes = peer->socket->readAll();
    MessageReceiver::FeedResult result = peer->receiver.feed(bytes);
    if (result.overflow) {
        drop(peer);
        return;
    }
    if (peer->receiver.holdsChatLine()) {
        peer->quiet.start();
    } else {
        peer->quiet.stop();
    }
    handleAll(peer, result.messages);
}

void HostLink::onQuiet(Peer* peer)
{
    if (peer->socket != nullptr) {
        handleAll(peer, peer->receiver.flush());
    }
}

void HostLink::handleAll(Peer* peer, const std::vector<Message>& messages)
{
    for (const Message& message : messages) {
        // A message may end the match and drop this very peer.
        if (peer->socket == nullptr || m_lost) {
            return;
        }
        handle(peer, message);
    }
}

void HostLink::handle(Peer* peer, const Message& message)
{
    if (const auto* join = std::get_if<JoinRequest>(&message)) {
        if (peer->role != 0) {
            return;
        }
        if (m_matchStarted || joinedPlayers() >= 3) {
            drop(peer);  // no role left to give
            return;
        }
        acceptJoin(peer, *join);
        return;
    }
    if (peer->role == 0) {
        return;  // a connection that has not joined has no say
    }
    if (std::holds_alternative<Broken>(message)) {
        drop(peer);
        return;
    }
    if (const auto* chat = std::get_if<ChatLine>(&message)) {
        // Under the role of its connection, and no longer than a line may be.
        const QByteArray line = chatAsRead(chat->text);
        sendChatToJoined(buildChat(peer->role, line), peer->role);
        emit chatReceived(peer->role, line);
        return;
    }
    if (const auto* moved = std::get_if<MoveMessage>(&message)) {
        // Only the player whose turn it is may move, and never begin a deal.
        const int turnSeat = turn::seatOf(m_session.engine().state().turnState);
        if (!m_matchStarted || moved->move.kind == MoveKind::Begin ||
            turnSeat != seatOfRole(1, peer->role)) {
            drop(peer);
            return;
        }
        sendToJoined(buildMove(moved->move, peer->role), peer->role);
        if (!m_session.receiveMove(moved->move)) {
            drop(peer);
        }
    }
}

void HostLink::acceptJoin(Peer* peer, const JoinRequest& request)
{
    const int joined = joinedPlayers() + 1;
    peer->role = joined + 1;
    peer->wasJoined = true;
    peer->receiver.setJoinPhaseOpen(false);
    m_names[peer->role] = request.name;
    const NameBlock block = names();
    peer->socket->write(buildJoinAccepted(peer->role, block));
    // The players who came earlier learn the new name.
    for (const auto& other : m_peers) {
        if (other->role != 0 && other->role < peer->role) {
            other->socket->write(buildNamesUpdated(peer->role, block));
        }
    }
    m_session.setJoinedPlayers(joined);
    emit playerJoined(joined, request.name);
}

void HostLink::applyNames()
{
    const NameBlock block = names();
    for (int role = 2; role <= kSeats; ++role) {
        m_session.setSeatName(seatOfRole(1, role), seatName(block[role]));
    }
}

void HostLink::startMatch(const Profile& profile)
{
    m_matchStarted = true;
    // Connections that never joined have no part in the match.
    for (const auto& peer : m_peers) {
        if (peer->role == 0 && peer->socket != nullptr) {
            drop(peer.get());
        }
    }
    m_session.setJoinedPlayers(joinedPlayers());
    applyNames();
    m_session.startNetworkGame(GameMode::NetworkHost, 1, joinedPlayers(), profile);
}

QByteArray HostLink::sendChat(const QByteArray& cp1251Line)
{
    const QByteArray line = chatAsRead(cp1251Line);
    if (!line.isEmpty()) {
        sendChatToJoined(buildChat(1, line), 0);
    }
    return line;
}

void HostLink::sendChatToJoined(const QByteArray& message, int exceptRole)
{
    if (m_chatQueue.empty() && m_clock.elapsed() - m_lastChatMs >= kChatGapMs) {
        m_lastChatMs = m_clock.elapsed();
        sendToJoined(message, exceptRole);
        return;
    }
    if (static_cast<int>(m_chatQueue.size()) >= kMaxQueuedChat) {
        return;  // somebody floods the chat; the line is not passed on
    }
    m_chatQueue.push_back({message, exceptRole});
    if (!m_chatPace.isActive()) {
        m_chatPace.start(
            static_cast<int>(std::max<qint64>(0, kChatGapMs - (m_clock.elapsed() - m_lastChatMs))));
    }
}

void HostLink::sendQueuedChat()
{
    if (m_chatQueue.empty()) {
        return;
    }
    const QueuedChat next = m_chatQueue.front();
    m_chatQueue.pop_front();
    m_lastChatMs = m_clock.elapsed();
    sendToJoined(next.message, next.exceptRole);
    if (!m_chatQueue.empty()) {
        m_chatPace.start(kChatGapMs);
    }
}

void HostLink::sendDeal(const DeckCells& deck, const RuleOptions& rules)
{
    sendToJoined(buildDeal(deck, rules));
}

void HostLink::announceMove(const Move& move)
{
    sendToJoined(buildMove(move, 1));
}

void HostLink::sendToJoined(const QByteArray& message, int exceptRole)
{
    for (const auto& peer : m_peers) {
        if (peer->role != 0 && peer->role != exceptRole && peer->socket != nullptr) {
            peer->socket->write(message);
            // Out before a deal's end pauses the thread.
            peer->socket->flush();
        }
    }
}

void HostLink::onDisconnected(Peer* peer)
{
    const bool joined = peer->role != 0;
    const bool several = joinedPlayers() > 1;
    if (peer->socket != nullptr) {
        peer->socket->deleteLater();
        peer->socket = nullptr;
    }
    peer->quiet.stop();
    peerGone(joined, several);
}

void HostLink::drop(Peer* peer)
{
    if (peer->socket == nullptr) {
        return;
    }
    // abort() does not emit disconnected() for a socket that is still
    // connecting, so the loss is told here.
    const bool joined = peer->role != 0;
    const bool several = joinedPlayers() > 1;
    QTcpSocket* socket = peer->socket;
    peer->socket = nullptr;
    peer->quiet.stop();
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    peerGone(joined, several);
}

void HostLink::peerGone(bool joined, bool severalJoined)
{
    if (!joined || m_lost) {
        return;
    }
    if (!m_matchStarted) {
        restartWaiting();
    } else if (stillPlaying(m_session.engine())) {
        lose(severalJoined);
    }
}

void HostLink::restartWaiting()
{
    // The roles were given in the order of joining and cannot be handed
    // out again: whoever is still there is sent away, and the places are
    // free once more.
    for (const auto& peer : m_peers) {
        if (peer->role != 0 && peer->socket != nullptr) {
            QTcpSocket* socket = peer->socket;
            peer->socket = nullptr;
            peer->quiet.stop();
            socket->disconnect(this);
            socket->write(buildAbort());
            socket->flush();
            socket->disconnectFromHost();
            socket->deleteLater();
        }
        peer->role = 0;
    }
    m_chatQueue.clear();
    m_chatPace.stop();
    for (int role = 2; role <= kSeats; ++role) {
        m_names[role] = QByteArray(kComputerName);
    }
    m_session.setJoinedPlayers(0);
    emit joinedPlayerLeft();
}

void HostLink::lose(bool severalJoined)
{
    // With one player joined there is nobody left to tell.
    m_lost = true;
    if (severalJoined) {
        sendToJoined(buildAbort());
    }
    emit peerLost();
}

void HostLink::close()
{
    m_server.close();
    m_sweep.stop();
    m_acceptPause.stop();
    m_chatPace.stop();
    m_chatQueue.clear();
    // The peers' records stay until the next listen: close() may be called
    // from a handler that is still reading one of them.
    for (const auto& peer : m_peers) {
        if (peer->socket != nullptr) {
            QTcpSocket* socket = peer->socket;
            peer->socket = nullptr;
            peer->role = 0;
            peer->quiet.stop();
            socket->disconnect(this);
            socket->flush();
            socket->disconnectFromHost();
            socket->deleteLater();
        }
    }
    m_matchStarted = false;
}

// ---------------------------------------------------------------- joined

JoinLink::JoinLink(GameSession& session, QObject* parent) : QObject(parent), m_session(session)
{
    m_session.setLink(this);
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_socket.write(buildJoinRequest(m_name));
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &JoinLink::onReadable);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(MessageReceiver::kChatQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &JoinLink::onQuiet);
    connect(&m_socket, &QTcpSocket::disconnected, this, &JoinLink::onDisconnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // Refused, unreachable or cut: before acceptance there is no game
        // to be found; after it, the match is over.
        if (m_role == 0) {
            reportNoGame();
        } else if (stillPlaying(m_session.engine())) {
            abortMatch();
        }
    });
}

void JoinLink::reportNoGame()
{
    // A refused connection reports an error and then, perhaps, its end:
    // one message for one attempt.
    if (!m_noGameReported) {
        m_noGameReported = true;
        m_socket.abort();
        emit noGamesFound();
    }
}

JoinLink::~JoinLink()
{
    if (m_session.engine().link() == this) {
        m_session.setLink(nullptr);
    }
    m_socket.disconnect(this);
    m_socket.abort();
}

void JoinLink::connectToHost(const QString& address, quint16 port, const QByteArray& cp1251Name,
                             const Profile& profile)
{
    m_name = wireName(cp1251Name);
    m_profile = profile;
    m_role = 0;
    m_aborted = false;
    m_noGameReported = false;
    m_receiver.reset();
    m_quiet.stop();
    m_socket.abort();
    m_socket.connectToHost(address, port);
}

void JoinLink::onReadable()
{
    const QByteArray bytes = m_socket.readAll();
    MessageReceiver::FeedResult result = m_receiver.feed(bytes);
    if (result.overflow) {
        if (m_role == 0) {
            reportNoGame();
        } else {
            abortMatch();
        }
        return;
    }
    if (m_receiver.holdsChatLine()) {
        m_quiet.start();
    } else {
        m_quiet.stop();
    }
    handleAll(result.messages);
}

void JoinLink::onQuiet()
{
    handleAll(m_receiver.flush());
}

void JoinLink::handleAll(const std::vector<Message>& messages)
{
    for (const Message& message : messages) {
        if (m_aborted) {
            return;
        }
        handle(message);
    }
}

void JoinLink::handle(const Message& message)
{
    if (const auto* welcome = std::get_if<JoinAccepted>(&message)) {
        if (m_role != 0) {
            return;
        }
        m_role = welcome->role;
        m_names = welcome->names;
        applyNames();
        m_session.startNetworkGame(GameMode::NetworkJoined, m_role, 0, m_profile);
        emit accepted(m_role);
        return;
    }
    if (m_role == 0) {
        return;  // nothing counts before the host took this player in
    }
    if (std::holds_alternative<Broken>(message)) {
        // A deal with a card twice, a move that cannot be: the host's copy
        // of the game is not this one's.
        abortMatch();
        return;
    }
    if (const auto* updated = std::get_if<NamesUpdated>(&message)) {
        // Role 2 hears of roles 3 and 4, role 3 of role 4.
        if (updated->newRole > m_role) {
            m_names = updated->names;
            applyNames();
            emit namesChanged();
        }
        return;
    }
    if (const auto* chat = std::get_if<ChatLine>(&message)) {
        emit chatReceived(chat->role, chatAsRead(chat->text));
        return;
    }
    if (const auto* deal = std::get_if<Deal>(&message)) {
        if (!m_session.receiveDeal(deal->deck, deal->rules)) {
            abortMatch();
        }
        return;
    }
    if (const auto* moved = std::get_if<MoveMessage>(&message)) {
        if (!m_session.receiveMove(moved->move)) {
            abortMatch();
        }
        return;
    }
    if (std::holds_alternative<Abort>(message)) {
        if (stillPlaying(m_session.engine())) {
            abortMatch();
        }
    }
}

void JoinLink::applyNames()
{
    for (int role = 1; role <= kSeats; ++role) {
        if (role != m_role) {
            m_session.setSeatName(seatOfRole(m_role, role), seatName(m_names[role]));
        }
    }
}

void JoinLink::onDisconnected()
{
    if (m_role == 0) {
        reportNoGame();
    } else if (stillPlaying(m_session.engine())) {
        abortMatch();
    }
}

void JoinLink::announceMove(const Move& move)
{
    if (m_role != 0) {
        m_socket.write(buildMove(move, m_role));
        m_socket.flush();  // before a deal's end pauses the thread
    }
}

QByteArray JoinLink::sendChat(const QByteArray& cp1251Line)
{
    const QByteArray line = chatAsRead(cp1251Line);
    if (m_role == 0 || line.isEmpty()) {
        return {};
    }
    m_socket.write(buildChat(m_role, line));
    return line;
}

void JoinLink::abortMatch()
{
    if (m_aborted) {
        return;
    }
    m_aborted = true;
    m_quiet.stop();
    m_socket.disconnect(this);
    m_socket.abort();
    emit matchAborted();
}

void JoinLink::close()
{
    m_quiet.stop();
    m_socket.disconnect(this);
    m_socket.flush();
    m_socket.disconnectFromHost();
    m_role = 0;
}

}  // namespace olk::net
