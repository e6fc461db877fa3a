#include "service/options.h"

#include "service/service.h"

#include <QDir>
#include <QHostAddress>
#include <QUrl>

namespace olk::service {

QString usage()
{
    return QStringLiteral(
               "Usage: olk-service [OPTION]...\n"
               "       olk-service publish-news [--news DIR | --data DIR] --title TITLE\n"
               "                                (--text TEXT | --text-file FILE)\n"
               "The online service of the card game Olk: accounts, Tevs, photos, the service\n"
               "directory, the card library downloads and the club's music.\n"
               "\n"
               "Options:\n"
               "  --listen ADDRESS:PORT   where to listen (default 127.0.0.1:8765; [::1]:8765 for "
               "IPv6)\n"
               "  --database DATABASE     sqlite:PATH, or "
               "postgresql://user:password@host:port/name\n"
               "                          (parts left out come from PGHOST, PGPORT, PGUSER,\n"
               "                          PGPASSWORD, PGDATABASE); default "
               "sqlite:DATA/olk-service.sqlite\n"
               "  --data DIR              the service's folder: database, photos (DIR/photos);\n"
               "                          default ./olk-service-data, created when missing\n"
               "  --downloads DIR         the files served under /downloads/progr/cards/;\n"
               "                          default DATA/downloads\n"
               "  --news DIR              the news items shown at /news; default DATA/news\n"
               "  --music DIR             the club's music: the Ogg files (NAME.ogg) served under\n"
               "                          /musik/ and as the radio /radio/club.ogg; default none\n"
               "  --public-url URL        the address the game reaches this service at, named in "
               "the\n"
               "                          directory; default http://LISTEN-ADDRESS (https with "
               "TLS)\n"
               "  --tls-cert FILE         serve HTTPS with this certificate (PEM) ...\n"
               "  --tls-key FILE          ... and this private key (PEM); both or neither\n"
               "  --relay-address HOST    the tournament relay's address the table list names;\n"
               "                          default the host of the public URL\n"
               "  --relay-base-port PORT  the relay of tournament table N listens on PORT + N;\n"
               "                          default 8865\n"
               "  --tournament-status C   the tournament's status letter: Y open (default), any\n"
               "                          other letter closed (no places are taken)\n"
               "  --tournament-message TEXT  the line the tournament window shows\n"
               "  --tournament-admin NICK the administrator's nick, who may sit at a table with\n"
               "                          a player from the same address (the game's own)\n"
               "  --no-relay              do not run the tournament relay (its tables then have\n"
               "                          no games; for tests of the HTTP side)\n"
               "  --threads N             requests handled at once (default 32; each may hold a\n"
               "                          database connection); open connections hold none\n"
               "  --max-connections N     open connections in all (default 8192, and below the\n"
               "                          open-file limit); more are closed at once\n"
               "  --max-connections-per-address N  open connections from one address (default\n"
               "                          128); a trusted proxy counts in all only\n"
               "  --trusted-proxy ADDRESS a reverse proxy in front (repeatable): a connection\n"
               "                          from it is taken to come from the right-most address\n"
               "                          in X-Forwarded-For that is not a trusted proxy, for\n"
               "                          the rate limits and the tournament's one-address rule\n"
               "  --no-rate-limit         answer every request without the per-address limits:\n"
               "                          for load benchmarks and trusted networks only\n"
               "  --help                  show this text\n"
               "\n"
               "publish-news adds one item to the news page: the next number's file in the news\n"
               "folder (--news, or DATA/news as above), written under a temporary name and\n"
               "renamed. The title is one line; the text (UTF-8) may have several, an empty line\n"
               "between paragraphs; the item may take at most 64 KiB. It prints the new item's\n"
               "number (exit 0), or what is wrong (exit 2). 'publish-news --help' for its own\n"
               "text.\n"
               "\n"
               "Paths served:\n") +
           Service::pathsHelp() +
           QStringLiteral(
               "\n"
               "One line per request goes to standard error: time, address, method, path, status,\n"
               "bytes, milliseconds. SIGTERM or SIGINT stops the service cleanly. Exit code 2 for "
               "a\n"
               "bad command line or an address that cannot be listened on, 1 for other "
               "failures.\n");
}

std::variant<Options, QString> parseOptions(const QStringList& arguments,
                                            const QString& currentFolder)
{
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            options.help = true;
            continue;
        }
        if (name == QLatin1String("--no-relay")) {
            options.relay = false;
            continue;
        }
        if (name == QLatin1String("--no-rate-limit")) {
            options.rateLimit = false;
            continue;
        }
        QString value;
        QString option = name;
        static const QStringList known = {QStringLiteral("--listen"),
                                          QStringLiteral("--database"),
                                          QStringLiteral("--data"),
                                          QStringLiteral("--tls-cert"),
                                          QStringLiteral("--tls-key"),
                                          QStringLiteral("--downloads"),
                                          QStringLiteral("--news"),
                                          QStringLiteral("--music"),
                                          QStringLiteral("--public-url"),
                                          QStringLiteral("--relay-address"),
                                          QStringLiteral("--relay-base-port"),
                                          QStringLiteral("--tournament-status"),
                                          QStringLiteral("--tournament-message"),
                                          QStringLiteral("--tournament-admin"),
                                          QStringLiteral("--threads"),
                                          QStringLiteral("--trusted-proxy"),
                                          QStringLiteral("--max-connections"),
                                          QStringLiteral("--max-connections-per-address")};
        if (!known.contains(name.section(QLatin1Char('='), 0, 0))) {
            return QStringLiteral("unknown option \"%1\"").arg(name);
        }
        if (const qsizetype eq = name.indexOf(QLatin1Char('='));
            name.startsWith(QLatin1String("--")) && eq > 0) {
            option = name.left(eq);
            value = name.mid(eq + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return QStringLiteral("%1 needs a value (or it is not an option)").arg(name);
        }
        if (value.isEmpty()) {
            return QStringLiteral("%1 needs a value").arg(option);
        }
        if (option == QLatin1String("--listen")) {
            const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
            bool ok = false;
            const int port = colon > 0 ? value.mid(colon + 1).toInt(&ok) : 0;
            QString host = colon > 0 ? value.left(colon) : QString();
            if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'))) {
                host = host.mid(1, host.size() - 2);
            }
            if (!ok || port < 0 || port > 65535 || host.isEmpty()) {
                return QStringLiteral(
                           "--listen wants ADDRESS:PORT, such as 127.0.0.1:8765, not \"%1\"")
                    .arg(value);
            }
            options.listenHost = host;
            options.listenPort = port;
        } else if (option == QLatin1String("--database")) {
            if (!value.startsWith(QLatin1String("sqlite:")) &&
                !value.startsWith(QLatin1String("postgresql://")) &&
                !value.startsWith(QLatin1String("postgres://"))) {
                return QStringLiteral(
                           "--database wants sqlite:PATH or postgresql://..., not \"%1\"")
                    .arg(value);
            }
            options.database = value;
        } else if (option == QLatin1String("--data")) {
            options.dataFolder = value;
        } else if (option == QLatin1String("--tls-cert")) {
            options.tlsCert = value;
        } else if (option == QLatin1String("--tls-key")) {
            options.tlsKey = value;
        } else if (option == QLatin1String("--downloads")) {
            options.downloads = value;
        } else if (option == QLatin1String("--news")) {
            options.news = value;
        } else if (option == QLatin1String("--music")) {
            options.music = value;
        } else if (option == QLatin1String("--public-url")) {
            const QUrl url(value, QUrl::StrictMode);
            if (!url.isValid() ||
                (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
                url.host().isEmpty() || url.hasQuery() || url.hasFragment()) {
                return QStringLiteral("--public-url wants http://HOST[:PORT][/PATH], not \"%1\"")
                    .arg(value);
            }
            options.publicUrl = value;
        } else if (option == QLatin1String("--relay-address")) {
            if (value.contains(QLatin1Char(' ')) || value.contains(QLatin1Char('$')) ||
                value.contains(QLatin1Char('*')) || value.size() > 255) {
                return QStringLiteral("--relay-address wants a host name or address, not \"%1\"")
                    .arg(value);
            }
            options.relayAddress = value;
        } else if (option == QLatin1String("--relay-base-port")) {
            bool ok = false;
            const int port = value.toInt(&ok);
            if (!ok || port < 1 || port > 65535 - 10) {
                return QStringLiteral("--relay-base-port wants 1..65525, not \"%1\"").arg(value);
            }
            options.relayBasePort = port;
        } else if (option == QLatin1String("--tournament-status")) {
            if (value.size() != 1 || !value[0].isLetterOrNumber() || value[0].unicode() > 127) {
                return QStringLiteral("--tournament-status wants one letter, such as Y, not \"%1\"")
                    .arg(value);
            }
            options.tournamentStatus = value;
        } else if (option == QLatin1String("--tournament-message")) {
            if (value.size() > 200) {
                return QStringLiteral("--tournament-message is longer than 200 characters");
            }
            options.tournamentMessage = value;
        } else if (option == QLatin1String("--threads")) {
            bool ok = false;
            const int threads = value.toInt(&ok);
            if (!ok || threads < 1 || threads > 1024) {
                return QStringLiteral("--threads wants 1..1024, not \"%1\"").arg(value);
            }
            options.threads = threads;
        } else if (option == QLatin1String("--trusted-proxy")) {
            const QHostAddress address(value);
            if (address.isNull()) {
                return QStringLiteral(
                           "--trusted-proxy wants an IP address, such as 127.0.0.1, not "
                           "\"%1\"")
                    .arg(value);
            }
            options.trustedProxies.append(value);
        } else if (option == QLatin1String("--max-connections") ||
                   option == QLatin1String("--max-connections-per-address")) {
            bool ok = false;
            const int count = value.toInt(&ok);
            if (!ok || count < 1 || count > 1000000) {
                return QStringLiteral("%1 wants 1..1000000, not \"%2\"").arg(option, value);
            }
            (option == QLatin1String("--max-connections") ? options.maxConnections
                                                          : options.maxConnectionsPerAddress) =
                count;
        } else if (option == QLatin1String("--tournament-admin")) {
            options.tournamentAdmin = value;
        } else {
            return QStringLiteral("unknown option \"%1\"").arg(name);
        }
    }
    if (options.tlsCert.isEmpty() != options.tlsKey.isEmpty()) {
        return QStringLiteral("--tls-cert and --tls-key go together");
    }
    const QDir base(currentFolder);
    options.dataFolder = base.absoluteFilePath(
        options.dataFolder.isEmpty() ? QStringLiteral("olk-service-data") : options.dataFolder);
    if (options.database.isEmpty()) {
        options.database = QStringLiteral("sqlite:") +
                           QDir(options.dataFolder).filePath(QStringLiteral("olk-service.sqlite"));
    }
    if (options.downloads.isEmpty()) {
        options.downloads = QDir(options.dataFolder).filePath(QStringLiteral("downloads"));
    } else {
        options.downloads = base.absoluteFilePath(options.downloads);
    }
    if (!options.music.isEmpty()) {
        options.music = base.absoluteFilePath(options.music);
    }
    options.news = options.news.isEmpty()
                       ? QDir(options.dataFolder).filePath(QStringLiteral("news"))
                       : base.absoluteFilePath(options.news);
    if (options.publicUrl.isEmpty()) {
        const bool v6 = options.listenHost.contains(QLatin1Char(':'));
        options.publicUrl =
            QStringLiteral("%1://%2:%3")
                .arg(options.tlsCert.isEmpty() ? QStringLiteral("http") : QStringLiteral("https"),
                     v6 ? QLatin1Char('[') + options.listenHost + QLatin1Char(']')
                        : options.listenHost)
                .arg(options.listenPort);
    }
    while (options.publicUrl.endsWith(QLatin1Char('/'))) {
        options.publicUrl.chop(1);
    }
    if (options.relayAddress.isEmpty()) {
        options.relayAddress = QUrl(options.publicUrl).host();
    }
    return options;
}

}  // namespace olk::service
