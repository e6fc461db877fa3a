#include "service_client.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "settings/address_cipher.h"

namespace olk::online {

namespace {

std::optional<QUrl> plainUrl(const QByteArray& enciphered, const QString& suffix)
{
    const std::optional<QString> address = decipherAddress(enciphered);
    if (!address) {
        return std::nullopt;
    }
    const QUrl url(*address + suffix, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        return std::nullopt;
    }
    return url;
}

// How long to wait before asking again after the service said it was busy
// (429, 503): the Retry-After it named (whole seconds, at most 30), else a
// wait that doubles with each try from a second up to 16 s; a quarter to a
// half more at random, so clients refused together do not come back
// together.
int busyWaitMs(const QNetworkReply* reply, int attempt)
{
    bool named = false;
    const int seconds = reply->rawHeader("Retry-After").trimmed().toInt(&named);
    const int base =
        named && seconds >= 0 ? std::clamp(seconds, 1, 30) * 1000 : 1000 << std::min(attempt, 4);
    return base + static_cast<int>(QRandomGenerator::global()->bounded(base / 4, base / 2 + 1));
}

struct Transfer {
    std::function<QNetworkReply*()> start;
    ServiceClient::Done done;
    QPointer<QObject> context;  // the client: gone, nothing more happens
    QObject* lifetime = nullptr;
    int mostBusyWaitMs = 0;
    int waitedMs = 0;
    int attempt = 0;
};

// Sends the transfer's request and collects the reply within kMostReply;
// `done` is called once when it ends. A busy reply (429, 503: nothing was
// carried out) is not an end: the same request goes again after a wait, for
// up to `mostBusyWaitMs` in all.
void collect(std::shared_ptr<Transfer> transfer)
{
    QNetworkReply* reply = transfer->start();
    auto body = std::make_shared<QByteArray>();
    auto finished = std::make_shared<bool>(false);
    const auto finish = [reply, body, finished, transfer](bool ok) {
        if (*finished) {
            return;
        }
        *finished = true;
        reply->deleteLater();
        if (transfer->lifetime) {
            transfer->lifetime->deleteLater();
        }
        transfer->done(ok ? Reply(*body) : std::nullopt);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, finish] {
        if (body->size() + reply->bytesAvailable() > ServiceClient::kMostReply) {
            finish(false);
            reply->abort();
            return;
        }
        body->append(reply->readAll());
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, body, finish, finished, transfer] {
            if (*finished) {
                return;
            }
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if ((status == 429 || status == 503) && transfer->context &&
                transfer->waitedMs < transfer->mostBusyWaitMs) {
                *finished = true;
                reply->deleteLater();
                const int wait = std::min(busyWaitMs(reply, transfer->attempt),
                                          transfer->mostBusyWaitMs - transfer->waitedMs);
                transfer->waitedMs += wait;
                ++transfer->attempt;
                QTimer::singleShot(wait, transfer->context.data(),
                                   [transfer] { collect(transfer); });
                return;
            }
            if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
                if (body->size() + reply->bytesAvailable() > ServiceClient::kMostReply) {
                    finish(false);
                    return;
                }
                body->append(reply->readAll());
                finish(true);
            } else {
                finish(false);
            }
        });
}

// Reports a failure from the event loop, as a transfer would.
void failLater(QObject* context, ServiceClient::Done done)
{
    QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
}

}  // namespace

ServiceClient::ServiceClient(QObject* parent)
    : QObject(parent),
      m_addresses{
          {Endpoint::Directory, directoryAddress()},
          {Endpoint::Account, defaultAccountAddress()},
          {Endpoint::Scores, defaultServiceAddress()},
          {Endpoint::Statistics, defaultStatisticsAddress()},
          {Endpoint::Tournament, tournamentAddress()},
          {Endpoint::News, newsAddress()},
          {Endpoint::Photos, photoStoreAddress()},
          {Endpoint::PublicAddress, publicAddressAddress()},
      }
{
    // Redirects are not part of the service; a 3xx is an error status.
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

ServiceClient::~ServiceClient()
{
    const auto drop = [](const QList<QNetworkReply*>& replies) {
        for (QNetworkReply* reply : replies) {
            reply->disconnect();
            delete reply;
        }
    };
    drop(m_manager.findChildren<QNetworkReply*>());
    drop(findChildren<QNetworkReply*>());
}

void ServiceClient::setAddress(Endpoint endpoint, const QByteArray& enciphered)
{
    m_addresses[endpoint] = enciphered;
}

QByteArray ServiceClient::address(Endpoint endpoint) const
{
    const auto it = m_addresses.find(endpoint);
    return it == m_addresses.end() ? QByteArray() : it->second;
}

void ServiceClient::send(const ServiceRequest& request, Done done)
{
    if (request.readTimeout3s) {
        m_readTimeoutMs = kReadTimeoutMs;
    }
    const std::optional<QUrl> url = plainUrl(address(request.endpoint), QString());
    if (!url) {
        failLater(this, std::move(done));
        return;
    }
    QNetworkRequest post(*url);
    post.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kContentType));
    post.setRawHeader("Accept", kAccept);
    post.setTransferTimeout(m_readTimeoutMs > 0 ? m_readTimeoutMs : kLongestSilenceMs);
    start([this, post, body = request.body()] { return m_manager.post(post, body); },
          std::move(done));
}

void ServiceClient::fetch(Endpoint endpoint, const QString& suffix, Done done)
{
    const std::optional<QUrl> url = plainUrl(address(endpoint), suffix);
    if (!url) {
        failLater(this, std::move(done));
        return;
    }
    auto* manager = new QNetworkAccessManager(this);
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest get(*url);
    get.setTransferTimeout(kLongestSilenceMs);
    start([manager, get] { return manager->get(get); }, std::move(done), manager);
}

void ServiceClient::upload(Endpoint endpoint, const QString& suffix, const QByteArray& body,
                           const QByteArray& contentType, Done done)
{
    const std::optional<QUrl> url = plainUrl(address(endpoint), suffix);
    if (!url) {
        failLater(this, std::move(done));
        return;
    }
    QNetworkRequest post(*url);
    post.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
    post.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    post.setTransferTimeout(m_readTimeoutMs > 0 ? m_readTimeoutMs : kLongestSilenceMs);
    start([this, post, body] { return m_manager.post(post, body); }, std::move(done));
}

void ServiceClient::start(std::function<QNetworkReply*()> request, Done done, QObject* lifetime)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->start = std::move(request);
    transfer->done = std::move(done);
    transfer->context = this;
    transfer->lifetime = lifetime;
    transfer->mostBusyWaitMs = m_mostBusyWaitMs;
    collect(std::move(transfer));
}

namespace {

Reply wait(const std::function<void(ServiceClient::Done)>& start)
{
    QEventLoop loop;
    Reply result;
    bool arrived = false;
    start([&](const Reply& reply) {
        result = reply;
        arrived = true;
        loop.quit();
    });
    if (!arrived) {
        loop.exec();
    }
    return result;
}

}  // namespace

Reply sendAndWait(ServiceClient& client, const ServiceRequest& request)
{
    return wait([&](ServiceClient::Done done) { client.send(request, std::move(done)); });
}

Reply fetchAndWait(ServiceClient& client, Endpoint endpoint, const QString& suffix)
{
    return wait([&](ServiceClient::Done done) { client.fetch(endpoint, suffix, std::move(done)); });
}

}  // namespace olk::online
