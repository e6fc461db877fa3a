#include "service/store.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <mutex>

namespace olk::service {

QString nickKey(const QString& nick)
{
    return nick.toLower();
}

namespace {

// A session as the database keeps it: the SHA-256 of its token, so that a
// copy of the database holds no cookie anybody could use.
QString tokenKey(const QString& token)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

namespace {

std::atomic<int> nextStoreId{1};
std::atomic<int> nextThreadSerial{1};

// The connections this thread opened, closed and removed when it ends.
struct ThreadConnections {
    int serial = nextThreadSerial++;
    std::vector<QString> names;
    ~ThreadConnections()
    {
        for (const QString& name : names) {
            {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
    }
};
thread_local ThreadConnections threadConnections;

void report(const QString& what, const QSqlError& error)
{
    std::fprintf(stderr, "olk-service: database: %s: %s\n", qPrintable(what),
                 qPrintable(error.text()));
}

// Runs one statement with its values bound in order. On a lost connection
// the connection is closed so that the next use opens it again.
// A statement without values (the schema's, which PostgreSQL cannot prepare)
// is run as it stands; it never holds anything from a request.
bool run(QSqlDatabase& db, QSqlQuery& query, const QString& sql,
         std::initializer_list<QVariant> values)
{
    bool done = false;
    if (values.size() == 0) {
        done = query.exec(sql);
    } else {
        if (!query.prepare(sql)) {
            report(sql, query.lastError());
            return false;
        }
        for (const QVariant& value : values) {
            query.addBindValue(value);
        }
        done = query.exec();
    }
    if (!done) {
        report(sql, query.lastError());
        if (query.lastError().type() == QSqlError::ConnectionError) {
            db.close();
        }
        return false;
    }
    return true;
}

// A write transaction: rolled back unless committed.
//
// On SQLite the write lock is taken at the start (BEGIN IMMEDIATE): a
// transaction that reads first and then writes would otherwise fail at once
// ("database is locked", no waiting) whenever another connection wrote in
// between; taken at the start, the lock is waited for (the busy timeout).
// Within this process the writers queue on a mutex first, so they take
// turns at once instead of in SQLite's busy-wait sleeps (up to 100 ms
// each); the busy timeout is left for other processes on the same file.
std::mutex sqliteWriters;

// When this process last committed, and whether anything was committed since
// the last checkpoint: the idle checkpoints go by them.
std::atomic<qint64> lastCommitMs{0};
std::atomic<bool> committedSinceCheckpoint{false};
// Every commit of this process, for the reply cache.
std::atomic<std::uint64_t> committedWrites{0};

qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

//
// Every statement of a transaction comes from query(), and all of them are
// finished before it ends. A statement still active at COMMIT keeps its
// read snapshot: SQLite's checkpoint cannot then reach the end of the
// write-ahead log, and the log grows with every write (6,000 score posts
// made it 79 MB beside a 4 KB database).
class Transaction {
public:
    explicit Transaction(QSqlDatabase& db)
        : db_(db),
          lock_(db.driverName() == QLatin1String("QSQLITE")
                    ? std::unique_lock<std::mutex>(sqliteWriters)
                    : std::unique_lock<std::mutex>()),
          open_(begin(db))
    {
    }
    ~Transaction()
    {
        if (open_) {
            finishQueries();
            db_.rollback();
        }
    }
    bool isOpen() const { return open_; }
    // A statement of this transaction, valid until the transaction ends.
    QSqlQuery& query()
    {
        queries_.emplace_back(db_);
        return queries_.back();
    }
    bool commit()
    {
        if (!open_) {
            return false;
        }
        open_ = false;
        finishQueries();
        if (!db_.commit()) {
            report(QStringLiteral("commit"), db_.lastError());
            db_.rollback();
            return false;
        }
        lastCommitMs = monotonicMs();
        committedSinceCheckpoint = true;
        committedWrites.fetch_add(1);
        return true;
    }

private:
    static bool begin(QSqlDatabase& db)
    {
        if (!db.isOpen()) {
            return false;
        }
        if (db.driverName() != QLatin1String("QSQLITE")) {
            return db.transaction();
        }
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            report(QStringLiteral("BEGIN IMMEDIATE"), query.lastError());
            return false;
        }
        return true;
    }

    void finishQueries()
    {
        for (QSqlQuery& query : queries_) {
            query.finish();
        }
    }

    QSqlDatabase& db_;
    std::unique_lock<std::mutex> lock_;
    bool open_;
    std::deque<QSqlQuery> queries_;  // a deque: handed-out references stay valid
};

// The schema, one entry per version, applied in order. A published entry is
// never changed: changes come as new entries.
const std::vector<std::vector<QString>>& migrations()
{
    static const std::vector<std::vector<QString>> all = {
        // 1: members, their passwords' hashes, sessions, personal
        // information and the account game record.
        {
            QStringLiteral("CREATE TABLE members ("
                           "nick_key VARCHAR(64) PRIMARY KEY,"
                           "nick VARCHAR(64) NOT NULL,"
                           "password_hash VARCHAR(255) NOT NULL,"
                           "city VARCHAR(64) NOT NULL,"
                           "country1 VARCHAR(64) NOT NULL,"
                           "country2 VARCHAR(16) NOT NULL,"
                           "sex VARCHAR(4) NOT NULL,"
                           "email VARCHAR(128) NOT NULL,"
                           "date_r VARCHAR(32) NOT NULL,"
                           "r01 VARCHAR(64) NOT NULL,"
                           "r02 VARCHAR(64) NOT NULL,"
                           "r03 VARCHAR(64) NOT NULL,"
                           "tevs BIGINT NOT NULL,"
                           "r05 BIGINT NOT NULL,"
                           "r06 BIGINT NOT NULL)"),
            QStringLiteral("CREATE TABLE sessions ("
                           "token VARCHAR(128) PRIMARY KEY,"
                           "nick_key VARCHAR(64) NOT NULL,"
                           "expires_at BIGINT NOT NULL,"
                           "owed_debit BIGINT NOT NULL)"),
            QStringLiteral("CREATE INDEX sessions_expiry ON sessions (expires_at)"),
            QStringLiteral("CREATE TABLE member_info ("
                           "nick_key VARCHAR(64) PRIMARY KEY,"
                           "name1 VARCHAR(255) NOT NULL, name2 VARCHAR(255) NOT NULL,"
                           "about VARCHAR(255) NOT NULL, telephone VARCHAR(255) NOT NULL,"
                           "email_o VARCHAR(255) NOT NULL, website VARCHAR(255) NOT NULL,"
                           "skype VARCHAR(255) NOT NULL, ok VARCHAR(255) NOT NULL,"
                           "vk VARCHAR(255) NOT NULL, telegram VARCHAR(255) NOT NULL,"
                           "facebook VARCHAR(255) NOT NULL, twitter VARCHAR(255) NOT NULL,"
                           "instagramm VARCHAR(255) NOT NULL, youtube VARCHAR(255) NOT NULL)"),
            QStringLiteral("CREATE TABLE game_records ("
                           "nick_key VARCHAR(64) PRIMARY KEY,"
                           "kon BIGINT NOT NULL, best BIGINT NOT NULL,"
                           "rating DOUBLE PRECISION NOT NULL,"
                           "sessions BIGINT NOT NULL, kon_l BIGINT NOT NULL,"
                           "score BIGINT NOT NULL, r1 BIGINT NOT NULL,"
                           "r2 VARCHAR(255) NOT NULL)"),
            QStringLiteral("CREATE INDEX game_records_rating ON game_records (rating)"),
        },
        // 2: the world score tables and the chat board; awards a session
        // has yet to see confirmed.
        {
            QStringLiteral("CREATE TABLE scores ("
                           "rid BIGINT PRIMARY KEY,"
                           "gid BIGINT NOT NULL, score BIGINT NOT NULL,"
                           "nick VARCHAR(64) NOT NULL, country VARCHAR(64) NOT NULL,"
                           "city VARCHAR(64) NOT NULL, r07 VARCHAR(64) NOT NULL,"
                           "r08 VARCHAR(64) NOT NULL, r09 VARCHAR(255) NOT NULL,"
                           "r10 VARCHAR(255) NOT NULL)"),
            QStringLiteral("CREATE INDEX scores_table ON scores (gid, score)"),
            QStringLiteral("ALTER TABLE sessions ADD COLUMN owed_award BIGINT NOT NULL DEFAULT 0"),
        },
        // 3: the statistics counters, one row per game number.
        {
            QStringLiteral(
                "CREATE TABLE statistics ("
                "gid BIGINT PRIMARY KEY,"
                "stat1 BIGINT NOT NULL, stat2 BIGINT NOT NULL, stat3 BIGINT NOT NULL,"
                "stat4 VARCHAR(64) NOT NULL,"
                "x1 BIGINT NOT NULL, x2 BIGINT NOT NULL, x3 BIGINT NOT NULL, x4 BIGINT NOT NULL,"
                "x5 BIGINT NOT NULL, x6 BIGINT NOT NULL, x7 BIGINT NOT NULL, x8 BIGINT NOT NULL,"
                "x9 BIGINT NOT NULL, x10 BIGINT NOT NULL, x11 BIGINT NOT NULL, x12 BIGINT NOT NULL,"
                "y BIGINT NOT NULL, z VARCHAR(255) NOT NULL)"),
        },
        // 4: the tournament: the taken places of its tables (one per member
        // over all tables) and the members' tournament records.
        {
            QStringLiteral("CREATE TABLE tour_seats ("
                           "table_num INTEGER NOT NULL, place INTEGER NOT NULL,"
                           "nick_key VARCHAR(64) NOT NULL, nick VARCHAR(64) NOT NULL,"
                           "score BIGINT NOT NULL, kon BIGINT NOT NULL, rating BIGINT NOT NULL,"
                           "country VARCHAR(64) NOT NULL, city VARCHAR(64) NOT NULL,"
                           "sex VARCHAR(4) NOT NULL, ip VARCHAR(64) NOT NULL,"
                           "PRIMARY KEY (table_num, place))"),
            QStringLiteral("CREATE UNIQUE INDEX tour_seats_player ON tour_seats (nick_key)"),
            QStringLiteral("CREATE TABLE tour_players ("
                           "nick_key VARCHAR(64) PRIMARY KEY,"
                           "score BIGINT NOT NULL, kon BIGINT NOT NULL, rating BIGINT NOT NULL)"),
        },
        // 5: the rated game begun on a game record and not finished yet:
        // the cycle's deals (-1: none open) and score from before it.
        {
            QStringLiteral(
                "ALTER TABLE game_records ADD COLUMN open_kon_l BIGINT NOT NULL DEFAULT -1"),
            QStringLiteral(
                "ALTER TABLE game_records ADD COLUMN open_score BIGINT NOT NULL DEFAULT 0"),
        },
        // 6: the score of the cycle a game record last completed and the
        // account has not reported yet (NULL: none).
        {
            QStringLiteral("ALTER TABLE game_records ADD COLUMN unreported_cycle BIGINT"),
        },
        // 7: sessions are kept by their token's SHA-256; those kept by the
        // token itself end (the game logs in again).
        {
            QStringLiteral("DELETE FROM sessions"),
            QStringLiteral("CREATE INDEX sessions_member ON sessions (nick_key)"),
        },
    };
    return all;
}

const char* const infoColumns =
    "name1, name2, about, telephone, email_o, website, skype, ok, vk, telegram, facebook, "
    "twitter, instagramm, youtube";

}  // namespace

Store::Store(QString driver, QString connectOptions, QString name, QString host, int port,
             QString user, QString password)
    : driver_(std::move(driver)),
      connectOptions_(std::move(connectOptions)),
      databaseName_(std::move(name)),
      host_(std::move(host)),
      port_(port),
      user_(std::move(user)),
      password_(std::move(password)),
      id_(nextStoreId++)
{
}

Store::~Store()
{
    if (maintenance_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(maintenanceMutex_);
            stopping_ = true;
        }
        maintenanceWake_.notify_all();
        maintenance_.join();
    }
    const QString name = QStringLiteral("olk-store-%1-%2").arg(id_).arg(threadConnections.serial);
    auto& names = threadConnections.names;
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (*it == name) {
            {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
            names.erase(it);
            break;
        }
    }
}

std::uint64_t Store::generation()
{
    return committedWrites.load();
}

bool Store::sharedWithOthers() const
{
    return driver_ != QLatin1String("QSQLITE");
}

std::unique_ptr<Store> Store::open(const QString& database, QString* error)
{
    std::unique_ptr<Store> store;
    if (database.startsWith(QLatin1String("sqlite:"))) {
        const QString path = database.mid(7);
        if (path.isEmpty()) {
            *error = QStringLiteral("the SQLite database needs a file: sqlite:PATH");
            return nullptr;
        }
        // Several connections (one per thread) share the file: a writer waits
        // for another's lock instead of failing at once.
        store.reset(new Store(QStringLiteral("QSQLITE"),
                              QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"), path, {}, -1, {}, {}));
    } else if (database.startsWith(QLatin1String("postgresql://")) ||
               database.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(database, QUrl::StrictMode);
        if (!url.isValid() || url.hasQuery() || url.hasFragment()) {
            *error = QStringLiteral(
                "not a PostgreSQL address: postgresql://user:password@host:port/name");
            return nullptr;
        }
        QString name = url.path(QUrl::FullyDecoded);
        if (name.startsWith(QLatin1Char('/'))) {
            name.remove(0, 1);
        }
        store.reset(new Store(QStringLiteral("QPSQL"), {}, name, url.host(QUrl::FullyDecoded),
                              url.port(-1), url.userName(QUrl::FullyDecoded),
                              url.password(QUrl::FullyDecoded)));
    } else {
        *error = QStringLiteral(
            "the database is sqlite:PATH or postgresql://user:password@host:port/name");
        return nullptr;
    }
    if (!QSqlDatabase::isDriverAvailable(store->driver_)) {
        *error = QStringLiteral("the Qt SQL driver %1 is not installed").arg(store->driver_);
        return nullptr;
    }
    if (!store->migrate(error)) {
        return nullptr;
    }
    if (store->driver_ == QLatin1String("QSQLITE")) {
        Store* raw = store.get();
        store->maintenance_ = std::thread([raw] { raw->keepLogShort(); });
    }
    return store;
}

QSqlDatabase Store::connection()
{
    const QString name = QStringLiteral("olk-store-%1-%2").arg(id_).arg(threadConnections.serial);
    if (!QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver_, name);
        threadConnections.names.push_back(name);
        db.setDatabaseName(databaseName_);
        if (!host_.isEmpty()) {
            db.setHostName(host_);
        }
        if (port_ > 0) {
            db.setPort(port_);
        }
        if (!user_.isEmpty()) {
            db.setUserName(user_);
        }
        if (!password_.isEmpty()) {
            db.setPassword(password_);
        }
        db.setConnectOptions(connectOptions_);
    }
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen()) {
        if (!db.open()) {
            report(QStringLiteral("open"), db.lastError());
        } else if (driver_ == QLatin1String("QSQLITE")) {
            // Readers go on while one connection writes (write-ahead log),
            // and a commit writes the log without waiting for the disk; the
            // log reaches the disk at its checkpoints. A power cut can lose
            // the latest commits but never corrupts the file.
            // After a checkpoint the log is cut back to 4 MiB at most, so
            // a burst of writes does not leave a large file behind.
            QSqlQuery pragma(db);
            run(db, pragma, QStringLiteral("PRAGMA journal_mode=WAL"), {});
            run(db, pragma, QStringLiteral("PRAGMA synchronous=NORMAL"), {});
            run(db, pragma, QStringLiteral("PRAGMA journal_size_limit=4194304"), {});
        }
    }
    return db;
}

bool Store::migrate(QString* error)
{
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        *error = QStringLiteral("cannot open the database: %1").arg(db.lastError().text());
        return false;
    }
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"),
             {})) {
        *error =
            QStringLiteral("cannot create the version table: %1").arg(query.lastError().text());
        return false;
    }
    const int current = schemaVersion();
    if (current < 0) {
        *error = QStringLiteral("cannot read the schema version");
        return false;
    }
    const auto& all = migrations();
    if (current > static_cast<int>(all.size())) {
        *error = QStringLiteral("the database has schema version %1, newer than this program's %2")
                     .arg(current)
                     .arg(all.size());
        return false;
    }
    for (int version = current + 1; version <= static_cast<int>(all.size()); ++version) {
        Transaction transaction(db);
        bool ok = transaction.isOpen();
        for (const QString& statement : all[static_cast<std::size_t>(version - 1)]) {
            QSqlQuery& step = transaction.query();
            ok = ok && run(db, step, statement, {});
        }
        QSqlQuery& mark = transaction.query();
        ok = ok && run(db, mark, QStringLiteral("DELETE FROM schema_version"), {});
        ok = ok && run(db, mark, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"),
                       {version});
        if (!ok || !transaction.commit()) {
            *error = QStringLiteral("migration to schema version %1 failed").arg(version);
            return false;
        }
    }
    return true;
}

void Store::checkpoint()
{
    if (driver_ != QLatin1String("QSQLITE")) {
        return;
    }
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    committedSinceCheckpoint = false;
    run(db, query, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {});
}

void Store::keepLogShort()
{
    // Every few seconds: once writes have paused for two, the log goes into
    // the database and is emptied. Under steady writes SQLite's own
    // checkpoints (every 1000 pages) keep it from growing.
    constexpr auto kLook = std::chrono::seconds(5);
    constexpr qint64 kQuietMs = 2000;
    std::unique_lock<std::mutex> lock(maintenanceMutex_);
    while (!maintenanceWake_.wait_for(lock, kLook, [this] { return stopping_; })) {
        if (committedSinceCheckpoint && monotonicMs() - lastCommitMs >= kQuietMs) {
            lock.unlock();
            checkpoint();
            lock.lock();
        }
    }
}

int Store::schemaVersion()
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query, QStringLiteral("SELECT MAX(version) FROM schema_version"), {})) {
        return -1;
    }
    return query.next() && !query.value(0).isNull() ? query.value(0).toInt() : 0;
}

Store::Created Store::createMember(const Member& m, const QString& passwordHash)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        return Created::Failed;
    }
    QSqlQuery& query = transaction.query();
    if (!run(db, query, QStringLiteral("SELECT COUNT(*) FROM members WHERE nick_key = ?"),
             {nickKey(m.nick)}) ||
        !query.next()) {
        return Created::Failed;
    }
    if (query.value(0).toLongLong() > 0) {
        return Created::NickTaken;
    }
    QSqlQuery& insert = transaction.query();
    if (!run(db, insert,
             QStringLiteral("INSERT INTO members (nick_key, nick, password_hash, city, country1, "
                            "country2, sex, "
                            "email, date_r, r01, r02, r03, tevs, r05, r06) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {nickKey(m.nick), m.nick, passwordHash, m.city, m.country1, m.country2, m.sex, m.email,
              m.dateR, m.r01, m.r02, m.r03, m.tevs, m.r05, m.r06})) {
        // A second registration of the same nick racing this one: the key
        // refused it.
        return findMember(m.nick) ? Created::NickTaken : Created::Failed;
    }
    return transaction.commit() ? Created::Yes : Created::Failed;
}

std::optional<Member> Store::findMember(const QString& nick)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("SELECT nick, city, country1, country2, sex, email, date_r, r01, r02, "
                            "r03, tevs, r05, r06 "
                            "FROM members WHERE nick_key = ?"),
             {nickKey(nick)}) ||
        !query.next()) {
        return std::nullopt;
    }
    Member m;
    m.nick = query.value(0).toString();
    m.city = query.value(1).toString();
    m.country1 = query.value(2).toString();
    m.country2 = query.value(3).toString();
    m.sex = query.value(4).toString();
    m.email = query.value(5).toString();
    m.dateR = query.value(6).toString();
    m.r01 = query.value(7).toString();
    m.r02 = query.value(8).toString();
    m.r03 = query.value(9).toString();
    m.tevs = query.value(10).toLongLong();
    m.r05 = query.value(11).toLongLong();
    m.r06 = query.value(12).toLongLong();
    return m;
}

std::optional<QString> Store::passwordHash(const QString& nick)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query, QStringLiteral("SELECT password_hash FROM members WHERE nick_key = ?"),
             {nickKey(nick)}) ||
        !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toString();
}

qint64 Store::memberCount()
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query, QStringLiteral("SELECT COUNT(*) FROM members"), {}) || !query.next()) {
        return -1;
    }
    return query.value(0).toLongLong();
}

bool Store::openSession(const QString& token, const QString& nick, qint64 expiresAt)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    // The member's older sessions end; what they still owe the game to
    // confirm (a transfer, an award) passes to the new one.
    QSqlQuery& owed = transaction.query();
    QSqlQuery& remove = transaction.query();
    QSqlQuery& insert = transaction.query();
    return transaction.isOpen() &&
           run(db, owed,
               QStringLiteral("SELECT COALESCE(SUM(owed_debit), 0), COALESCE(SUM(owed_award), 0) "
                              "FROM sessions WHERE nick_key = ?"),
               {nickKey(nick)}) &&
           owed.next() &&
           run(db, remove, QStringLiteral("DELETE FROM sessions WHERE nick_key = ?"),
               {nickKey(nick)}) &&
           run(db, insert,
               QStringLiteral("INSERT INTO sessions (token, nick_key, expires_at, owed_debit, "
                              "owed_award) VALUES (?, ?, ?, ?, ?)"),
               {tokenKey(token), nickKey(nick), expiresAt, owed.value(0).toLongLong(),
                owed.value(1).toLongLong()}) &&
           transaction.commit();
}

bool Store::closeSession(const QString& token)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    QSqlQuery& query = transaction.query();
    return transaction.isOpen() &&
           run(db, query, QStringLiteral("DELETE FROM sessions WHERE token = ?"),
               {tokenKey(token)}) &&
           query.numRowsAffected() == 1 && transaction.commit();
}

std::optional<QString> Store::sessionMember(const QString& token, qint64 now, qint64 renewUntil)
{
    QSqlDatabase db = connection();
    const QString key = tokenKey(token);
    QString nick;
    qint64 expiresAt = 0;
    {
        QSqlQuery query(db);
        if (!run(
                db, query,
                QStringLiteral("SELECT m.nick, s.expires_at FROM sessions s JOIN members m "
                               "ON m.nick_key = s.nick_key WHERE s.token = ? AND s.expires_at > ?"),
                {key, now}) ||
            !query.next()) {
            return std::nullopt;
        }
        nick = query.value(0).toString();
        expiresAt = query.value(1).toLongLong();
    }
    // In use: the session lives on, renewed at most once an hour so that
    // reads stay reads.
    if (renewUntil - expiresAt >= 3600) {
        Transaction transaction(db);
        QSqlQuery& renew = transaction.query();
        if (transaction.isOpen() &&
            run(db, renew,
                QStringLiteral(
                    "UPDATE sessions SET expires_at = ? WHERE token = ? AND expires_at < ?"),
                {renewUntil, key, renewUntil})) {
            transaction.commit();
        }
    }
    return nick;
}

void Store::dropExpiredSessions(qint64 now)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    QSqlQuery& query = transaction.query();
    if (transaction.isOpen() &&
        run(db, query, QStringLiteral("DELETE FROM sessions WHERE expires_at <= ?"), {now})) {
        transaction.commit();
    }
}

Store::Transfer Store::transfer(const QString& token, const QString& from, const QString& to,
                                qint64 amount)
{
    if (amount <= 0 || nickKey(from) == nickKey(to)) {
        return Transfer::Failed;
    }
    QSqlDatabase db = connection();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        return Transfer::Failed;
    }
    // Rows are changed in key order, so two opposite transfers at the same
    // time wait for each other instead of deadlocking.
    auto credit = [&]() -> std::optional<bool> {
        QSqlQuery& query = transaction.query();
        if (!run(db, query, QStringLiteral("UPDATE members SET tevs = tevs + ? WHERE nick_key = ?"),
                 {amount, nickKey(to)})) {
            return std::nullopt;
        }
        return query.numRowsAffected() == 1;
    };
    auto debit = [&]() -> std::optional<bool> {
        QSqlQuery& query = transaction.query();
        if (!run(db, query,
                 QStringLiteral(
                     "UPDATE members SET tevs = tevs - ? WHERE nick_key = ? AND tevs >= ?"),
                 {amount, nickKey(from), amount})) {
            return std::nullopt;
        }
        return query.numRowsAffected() == 1;
    };
    std::optional<bool> credited;
    std::optional<bool> debited;
    if (nickKey(from) < nickKey(to)) {
        debited = debit();
        if (debited.value_or(false)) {
            credited = credit();
        }
    } else {
        credited = credit();
        if (credited.value_or(false)) {
            debited = debit();
        }
    }
    if (credited.has_value() && !*credited) {
        return Transfer::NoSuchMember;
    }
    if (debited.has_value() && !*debited) {
        return Transfer::NotEnough;
    }
    if (!credited || !debited) {
        return Transfer::Failed;
    }
    QSqlQuery& owe = transaction.query();
    if (!run(db, owe,
             QStringLiteral("UPDATE sessions SET owed_debit = owed_debit + ? WHERE token = ?"),
             {amount, tokenKey(token)}) ||
        owe.numRowsAffected() != 1) {
        return Transfer::Failed;
    }
    return transaction.commit() ? Transfer::Done : Transfer::Failed;
}

bool Store::settleOwedDebit(const QString& token, qint64 amount)
{
    return settleOwed(QStringLiteral("owed_debit"), token, amount);
}

bool Store::settleAward(const QString& token, qint64 amount)
{
    return settleOwed(QStringLiteral("owed_award"), token, amount);
}

bool Store::settleOwed(const QString& column, const QString& token, qint64 amount)
{
    if (amount <= 0) {
        return false;
    }
    QSqlDatabase db = connection();
    Transaction transaction(db);
    QSqlQuery& query = transaction.query();
    // `column` is one of the two names above, never a request's text.
    return transaction.isOpen() &&
           run(db, query,
               QStringLiteral("UPDATE sessions SET %1 = %1 - ? WHERE token = ? AND %1 >= ?")
                   .arg(column),
               {amount, tokenKey(token), amount}) &&
           query.numRowsAffected() == 1 && transaction.commit();
}

bool Store::grantTevs(const QString& nick, qint64 amount)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    QSqlQuery& query = transaction.query();
    return transaction.isOpen() &&
           run(db, query,
               QStringLiteral(
                   "UPDATE members SET tevs = tevs + ? WHERE nick_key = ? AND tevs + ? >= 0"),
               {amount, nickKey(nick), amount}) &&
           query.numRowsAffected() == 1 && transaction.commit();
}

namespace {

// The advisory lock the score posts take turns on (PostgreSQL): an
// arbitrary number no other lock of this database uses.
constexpr qint64 scorePostLock = 0x4f6c6b53636f7265;  // "OlkScore"

const char* const scoreColumns = "rid, gid, score, nick, country, city, r07, r08, r09, r10";

ScoreEntry scoreEntry(const QSqlQuery& query)
{
    ScoreEntry e;
    e.rid = query.value(0).toLongLong();
    e.gid = query.value(1).toLongLong();
    e.score = query.value(2).toLongLong();
    e.nick = query.value(3).toString();
    e.country = query.value(4).toString();
    e.city = query.value(5).toString();
    e.r07 = query.value(6).toString();
    e.r08 = query.value(7).toString();
    e.r09 = query.value(8).toString();
    e.r10 = query.value(9).toString();
    return e;
}

// The place of a score in its table: one more than the entries above it
// (equal scores share the earlier entry's place order by entry number).
// Two counts: the higher scores from the index alone, then the few equal
// ones with a lower entry number.
std::optional<qint64> placeInTable(QSqlDatabase& db, qint64 gid, qint64 score, qint64 rid)
{
    QSqlQuery higher(db);
    QSqlQuery equal(db);
    if (!run(db, higher, QStringLiteral("SELECT COUNT(*) FROM scores WHERE gid = ? AND score > ?"),
             {gid, score}) ||
        !higher.next() ||
        !run(db, equal,
             QStringLiteral("SELECT COUNT(*) FROM scores WHERE gid = ? AND score = ? AND rid < ?"),
             {gid, score, rid}) ||
        !equal.next()) {
        return std::nullopt;
    }
    return higher.value(0).toLongLong() + equal.value(0).toLongLong() + 1;
}

}  // namespace

namespace {

// What a post checks in its transaction before its entry goes in, and does
// after: Go on, the post is Refused (nothing is written), or it Failed.
enum class Step { Go, Refused, Failed };
using BeforeEntry = std::function<Step(Transaction&, QSqlDatabase&)>;
using AfterEntry = std::function<bool(Transaction&, QSqlDatabase&, qint64 place)>;

// Adds `e` as its table's next entry, in one transaction with `before` and
// `after`; the entry's place, or nothing (with `*refused` set when `before`
// refused it).
std::optional<qint64> postEntry(QSqlDatabase db, const ScoreEntry& e, qint64 keep,
                                const BeforeEntry& before, const AfterEntry& after, bool* refused)
{
    *refused = false;
    // Entry numbers are the next free one; two posts racing for the same
    // number on PostgreSQL make the later one try again. Under load they
    // would race again and again: there the posts of every instance take
    // turns on one transaction-long advisory lock (SQLite writers take
    // turns anyway).
    const bool postgresql = db.driverName() == QLatin1String("QPSQL");
    for (int attempt = 0; attempt < 3; ++attempt) {
        Transaction transaction(db);
        if (!transaction.isOpen()) {
            return std::nullopt;
        }
        QSqlQuery& turn = transaction.query();
        if (postgresql &&
            !run(db, turn, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {scorePostLock})) {
            return std::nullopt;
        }
        const Step step = before(transaction, db);
        if (step != Step::Go) {
            *refused = step == Step::Refused;
            return std::nullopt;
        }
        QSqlQuery& next = transaction.query();
        if (!run(db, next, QStringLiteral("SELECT COALESCE(MAX(rid), 0) + 1 FROM scores"), {}) ||
            !next.next()) {
            return std::nullopt;
        }
        const qint64 rid = next.value(0).toLongLong();
        QSqlQuery& insert = transaction.query();
        if (!run(db, insert,
                 QStringLiteral("INSERT INTO scores (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(QLatin1String(scoreColumns)),
                 {rid, e.gid, e.score, e.nick, e.country, e.city, e.r07, e.r08, e.r09, e.r10})) {
            continue;
        }
        const auto place = placeInTable(db, e.gid, e.score, rid);
        // Beyond `keep` entries the lowest scores (the latest among equals)
        // leave the table. The trim sorts the whole table, so it runs only
        // when the table can be over: entry numbers are distinct and at
        // most `rid`, so a table holds more than `keep` entries only once
        // `rid` is above it, and then the count tells.
        QSqlQuery& count = transaction.query();
        const bool counted =
            rid <= keep ||
            (run(db, count, QStringLiteral("SELECT COUNT(*) FROM scores WHERE gid = ?"), {e.gid}) &&
             count.next());
        QSqlQuery& trim = transaction.query();
        const bool trimmed =
            counted && (rid <= keep || count.value(0).toLongLong() <= keep ||
                        run(db, trim,
                            QStringLiteral("DELETE FROM scores WHERE gid = ? AND rid NOT IN "
                                           "(SELECT rid FROM scores WHERE gid = ? "
                                           "ORDER BY score DESC, rid LIMIT ?)"),
                            {e.gid, e.gid, keep}));
        if (place && trimmed && after(transaction, db, *place) && transaction.commit()) {
            return place;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Credits `amount` Tevs to `nick` and notes it as an award owed to the
// session of `token` (which the game's credit request then settles).
bool creditAward(Transaction& transaction, QSqlDatabase& db, const QString& token,
                 const QString& nick, qint64 amount)
{
    QSqlQuery& credit = transaction.query();
    QSqlQuery& owe = transaction.query();
    return run(db, credit, QStringLiteral("UPDATE members SET tevs = tevs + ? WHERE nick_key = ?"),
               {amount, nickKey(nick)}) &&
           credit.numRowsAffected() == 1 &&
           run(db, owe,
               QStringLiteral("UPDATE sessions SET owed_award = owed_award + ? WHERE token = ?"),
               {amount, tokenKey(token)}) &&
           owe.numRowsAffected() == 1;
}

}  // namespace

std::optional<qint64> Store::postScore(const ScoreEntry& e, qint64 keep, bool* outOfTurn)
{
    if (outOfTurn) {
        *outOfTurn = false;
    }
    bool refused = false;
    const auto place = postEntry(
        connection(), e, keep,
        [&](Transaction& transaction, QSqlDatabase& db) {
            if (!outOfTurn) {
                return Step::Go;
            }
            QSqlQuery& latest = transaction.query();
            if (!run(db, latest,
                     QStringLiteral("SELECT COALESCE(MAX(score), 0) FROM scores WHERE gid = ?"),
                     {e.gid}) ||
                !latest.next()) {
                return Step::Failed;
            }
            return e.score == latest.value(0).toLongLong() + 1 ? Step::Go : Step::Refused;
        },
        [](Transaction&, QSqlDatabase&, qint64) { return true; }, &refused);
    if (outOfTurn) {
        *outOfTurn = refused;
    }
    return place;
}

Store::CycleReport Store::reportCycle(const ScoreEntry& e, qint64 keep, const QString& token,
                                      const std::function<qint64(qint64 place)>& bonusFor)
{
    CycleReport report;
    bool refused = false;
    const auto place = postEntry(
        connection(), e, keep,
        [&](Transaction& transaction, QSqlDatabase& db) {
            // The record's unreported cycle, taken by this report: a second
            // report of it finds none.
            QSqlQuery& take = transaction.query();
            if (!run(db, take,
                     QStringLiteral("UPDATE game_records SET unreported_cycle = NULL "
                                    "WHERE nick_key = ? AND unreported_cycle = ?"),
                     {nickKey(e.nick), e.score})) {
                return Step::Failed;
            }
            return take.numRowsAffected() == 1 ? Step::Go : Step::Refused;
        },
        [&](Transaction& transaction, QSqlDatabase& db, qint64 at) {
            report.bonus = bonusFor(at);
            return report.bonus <= 0 || creditAward(transaction, db, token, e.nick, report.bonus);
        },
        &refused);
    if (place) {
        report.outcome = CycleReported::Done;
        report.place = *place;
    } else {
        report.outcome = refused ? CycleReported::NoSuchCycle : CycleReported::Failed;
        report.bonus = 0;
    }
    return report;
}

std::optional<std::vector<ScoreEntry>> Store::scoreTable(qint64 gid, int rows)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("SELECT %1 FROM scores WHERE gid = ? ORDER BY score DESC, rid LIMIT ?")
                 .arg(QLatin1String(scoreColumns)),
             {gid, rows})) {
        return std::nullopt;
    }
    std::vector<ScoreEntry> entries;
    while (query.next()) {
        entries.push_back(scoreEntry(query));
        entries.back().place = static_cast<qint64>(entries.size());
    }
    return entries;
}

std::optional<std::vector<ScoreEntry>> Store::playerScores(qint64 gid, const QString& nick,
                                                           const QString& city, int rows)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("SELECT %1 FROM scores WHERE gid = ? AND nick = ? AND city = ? "
                            "ORDER BY score DESC, rid LIMIT ?")
                 .arg(QLatin1String(scoreColumns)),
             {gid, nick, city, rows})) {
        return std::nullopt;
    }
    std::vector<ScoreEntry> entries;
    while (query.next()) {
        entries.push_back(scoreEntry(query));
    }
    for (ScoreEntry& entry : entries) {
        const auto place = placeInTable(db, gid, entry.score, entry.rid);
        if (!place) {
            return std::nullopt;
        }
        entry.place = *place;
    }
    return entries;
}

qint64 Store::scoreCount(qint64 gid)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query, QStringLiteral("SELECT COUNT(*) FROM scores WHERE gid = ?"), {gid}) ||
        !query.next()) {
        return -1;
    }
    return query.value(0).toLongLong();
}

bool Store::addStatistics(qint64 gid, const Statistics& d)
{
    QSqlDatabase db = connection();
    // The row of a game number is made by its first report; two first
    // reports racing on PostgreSQL make the later one try again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Transaction transaction(db);
        if (!transaction.isOpen()) {
            return false;
        }
        QSqlQuery& exists = transaction.query();
        if (!run(db, exists, QStringLiteral("SELECT COUNT(*) FROM statistics WHERE gid = ?"),
                 {gid}) ||
            !exists.next()) {
            return false;
        }
        if (exists.value(0).toLongLong() == 0) {
            QSqlQuery& insert = transaction.query();
            if (!run(db, insert,
                     QStringLiteral("INSERT INTO statistics VALUES (?, 0, 0, 0, '', 0, 0, 0, 0, 0, "
                                    "0, 0, 0, 0, 0, 0, "
                                    "0, 0, '')"),
                     {gid})) {
                continue;
            }
        }
        const auto& x = d.games;
        QSqlQuery& update = transaction.query();
        if (!run(
                db, update,
                QStringLiteral(
                    "UPDATE statistics SET stat1 = stat1 + ?, stat2 = stat2 + ?, stat3 = stat3 + "
                    "?, "
                    "x1 = x1 + ?, x2 = x2 + ?, x3 = x3 + ?, x4 = x4 + ?, x5 = x5 + ?, x6 = x6 + ?, "
                    "x7 = x7 + ?, x8 = x8 + ?, x9 = x9 + ?, x10 = x10 + ?, x11 = x11 + ?, "
                    "x12 = x12 + ?, y = y + ? WHERE gid = ?"),
                {d.starts, d.installations, d.likes, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7],
                 x[8], x[9], x[10], x[11], d.y, gid})) {
            return false;
        }
        if (!d.lastLiker.isEmpty()) {
            QSqlQuery& liker = transaction.query();
            if (!run(db, liker, QStringLiteral("UPDATE statistics SET stat4 = ? WHERE gid = ?"),
                     {d.lastLiker, gid})) {
                return false;
            }
        }
        return transaction.commit();
    }
    return false;
}

std::optional<Statistics> Store::statistics(qint64 gid)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, "
                            "x9, x10, x11, x12, "
                            "y, z FROM statistics WHERE gid = ?"),
             {gid})) {
        return std::nullopt;
    }
    Statistics s;
    if (query.next()) {
        s.starts = query.value(0).toLongLong();
        s.installations = query.value(1).toLongLong();
        s.likes = query.value(2).toLongLong();
        s.lastLiker = query.value(3).toString();
        for (int i = 0; i < 12; ++i) {
            s.games[static_cast<std::size_t>(i)] = query.value(4 + i).toLongLong();
        }
        s.y = query.value(16).toLongLong();
        s.z = query.value(17).toString();
    }
    return s;
}

std::optional<MemberInfo> Store::readInfo(const QString& nick)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("SELECT %1 FROM member_info WHERE nick_key = ?")
                 .arg(QLatin1String(infoColumns)),
             {nickKey(nick)})) {
        return std::nullopt;
    }
    MemberInfo info;
    if (query.next()) {
        for (int i = 0; i < 14; ++i) {
            info[static_cast<std::size_t>(i)] = query.value(i).toString();
        }
    }
    return info;
}

bool Store::saveInfo(const QString& nick, const MemberInfo& info)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    QSqlQuery& remove = transaction.query();
    QSqlQuery& insert = transaction.query();
    const auto& i = info;
    return transaction.isOpen() &&
           run(db, remove, QStringLiteral("DELETE FROM member_info WHERE nick_key = ?"),
               {nickKey(nick)}) &&
           run(db, insert,
               QStringLiteral("INSERT INTO member_info (nick_key, %1) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(QLatin1String(infoColumns)),
               {nickKey(nick), i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7], i[8], i[9], i[10],
                i[11], i[12], i[13]}) &&
           transaction.commit();
}

std::optional<GameRecord> Store::readGameRecord(const QString& nick)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral(
                 "SELECT kon, best, rating, sessions, kon_l, score, r1, r2 FROM game_records "
                 "WHERE nick_key = ?"),
             {nickKey(nick)})) {
        return std::nullopt;
    }
    GameRecord record;
    if (query.next()) {
        record.kon = query.value(0).toLongLong();
        record.best = query.value(1).toLongLong();
        record.rating = query.value(2).toDouble();
        record.sessions = query.value(3).toLongLong();
        record.konL = query.value(4).toLongLong();
        record.score = query.value(5).toLongLong();
        record.r1 = query.value(6).toLongLong();
        record.r2 = query.value(7).toString();
    }
    return record;
}

bool Store::writeGameRecord(const QString& nick, const GameRecord& r)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    QSqlQuery& remove = transaction.query();
    QSqlQuery& insert = transaction.query();
    return transaction.isOpen() &&
           run(db, remove, QStringLiteral("DELETE FROM game_records WHERE nick_key = ?"),
               {nickKey(nick)}) &&
           run(db, insert,
               QStringLiteral("INSERT INTO game_records (nick_key, kon, best, rating, sessions, "
                              "kon_l, score, r1, r2) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {nickKey(nick), r.kon, r.best, r.rating, r.sessions, r.konL, r.score, r.r1, r.r2}) &&
           transaction.commit();
}

Store::RecordWritten Store::updateGameRecord(const QString& nick, const RecordDecision& decide)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        return RecordWritten::Failed;
    }
    // The empty update takes the row's lock (PostgreSQL) before it is read;
    // SQLite's writers take turns on the whole database anyway.
    QSqlQuery& lock = transaction.query();
    QSqlQuery& query = transaction.query();
    if (!run(db, lock, QStringLiteral("UPDATE game_records SET kon = kon WHERE nick_key = ?"),
             {nickKey(nick)}) ||
        !run(db, query,
             QStringLiteral("SELECT kon, best, rating, sessions, kon_l, score, r1, r2, open_kon_l, "
                            "open_score, unreported_cycle FROM game_records WHERE nick_key = ?"),
             {nickKey(nick)})) {
        return RecordWritten::Failed;
    }
    StoredRecord stored;
    if (query.next()) {
        GameRecord& r = stored.record;
        r.kon = query.value(0).toLongLong();
        r.best = query.value(1).toLongLong();
        r.rating = query.value(2).toDouble();
        r.sessions = query.value(3).toLongLong();
        r.konL = query.value(4).toLongLong();
        r.score = query.value(5).toLongLong();
        r.r1 = query.value(6).toLongLong();
        r.r2 = query.value(7).toString();
        if (query.value(8).toLongLong() >= 0) {
            stored.open = OpenRatedGame{query.value(8).toLongLong(), query.value(9).toLongLong()};
        }
        if (!query.value(10).isNull()) {
            stored.unreportedCycle = query.value(10).toLongLong();
        }
    }
    query.finish();
    const auto next = decide(stored);
    if (!next) {
        return RecordWritten::Refused;
    }
    const GameRecord& r = next->record;
    const qint64 openKonL = next->open ? next->open->konL : -1;
    const qint64 openScore = next->open ? next->open->score : 0;
    const QVariant unreported = next->unreportedCycle ? QVariant(*next->unreportedCycle)
                                                      : QVariant(QMetaType(QMetaType::LongLong));
    QSqlQuery& remove = transaction.query();
    QSqlQuery& insert = transaction.query();
    const bool written =
        run(db, remove, QStringLiteral("DELETE FROM game_records WHERE nick_key = ?"),
            {nickKey(nick)}) &&
        run(db, insert,
            QStringLiteral("INSERT INTO game_records (nick_key, kon, best, rating, sessions, "
                           "kon_l, score, r1, r2, open_kon_l, open_score, unreported_cycle) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {nickKey(nick), r.kon, r.best, r.rating, r.sessions, r.konL, r.score, r.r1, r.r2,
             openKonL, openScore, unreported}) &&
        transaction.commit();
    return written ? RecordWritten::Done : RecordWritten::Failed;
}

std::optional<std::vector<TopTenRow>> Store::topTen()
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(
            db, query,
            QStringLiteral("SELECT m.nick, m.city, m.country2, m.sex, g.rating FROM game_records g "
                           "JOIN members m ON m.nick_key = g.nick_key WHERE g.kon > 0 "
                           "ORDER BY g.rating DESC, g.kon DESC, m.nick_key LIMIT 10"),
            {})) {
        return std::nullopt;
    }
    std::vector<TopTenRow> rows;
    while (query.next()) {
        rows.push_back({query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toString(),
                        query.value(4).toDouble()});
    }
    return rows;
}

std::optional<qint64> Store::placeOf(double rating)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("SELECT COUNT(*) FROM game_records WHERE kon > 0 AND rating > ?"),
             {rating}) ||
        !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong() + 1;
}

namespace {

const char* const seatColumns =
    "table_num, place, nick, score, kon, rating, country, city, sex, ip";

// A text bound as itself: Qt binds a null QString as NULL.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

TourSeat tourSeat(const QSqlQuery& query)
{
    TourSeat seat;
    seat.table = query.value(0).toInt();
    seat.place = query.value(1).toInt();
    seat.nick = query.value(2).toString();
    seat.score = query.value(3).toLongLong();
    seat.kon = query.value(4).toLongLong();
    seat.rating = query.value(5).toLongLong();
    seat.country = query.value(6).toString();
    seat.city = query.value(7).toString();
    seat.sex = query.value(8).toString();
    seat.ip = query.value(9).toString();
    return seat;
}

// The column a ranking orders by: one of three fixed names, never a
// request's text.
QLatin1String rankingColumn(TourRanking ranking)
{
    switch (ranking) {
    case TourRanking::Score:
        return QLatin1String("score");
    case TourRanking::Rating:
        return QLatin1String("rating");
    case TourRanking::Games:
        break;
    }
    return QLatin1String("kon");
}

}  // namespace

Store::SeatTaken Store::takeTourSeat(const TourSeat& seat, bool addressRule)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        return SeatTaken::Failed;
    }
    QSqlQuery& held = transaction.query();
    if (!run(db, held, QStringLiteral("SELECT table_num, place FROM tour_seats WHERE nick_key = ?"),
             {nickKey(seat.nick)})) {
        return SeatTaken::Failed;
    }
    if (held.next()) {
        return held.value(0).toInt() == seat.table && held.value(1).toInt() == seat.place
                   ? SeatTaken::AlreadyHeld
                   : SeatTaken::HoldsAnother;
    }
    QSqlQuery& table = transaction.query();
    if (!run(db, table, QStringLiteral("SELECT place, ip FROM tour_seats WHERE table_num = ?"),
             {seat.table})) {
        return SeatTaken::Failed;
    }
    bool previousTaken = seat.place == 1;
    while (table.next()) {
        const int place = table.value(0).toInt();
        if (place == seat.place) {
            return SeatTaken::Occupied;
        }
        previousTaken = previousTaken || place == seat.place - 1;
        if (addressRule && table.value(1).toString() == seat.ip) {
            return SeatTaken::SameAddress;
        }
    }
    if (!previousTaken) {
        return SeatTaken::OutOfOrder;
    }
    QSqlQuery& insert = transaction.query();
    if (!run(db, insert,
             QStringLiteral("INSERT INTO tour_seats (nick_key, %1) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                 .arg(QLatin1String(seatColumns)),
             {nickKey(seat.nick), seat.table, seat.place, notNull(seat.nick), seat.score, seat.kon,
              seat.rating, notNull(seat.country), notNull(seat.city), notNull(seat.sex),
              notNull(seat.ip)})) {
        // Another instance took the place, or seated the member elsewhere,
        // between the reads above and this insert: the keys refused it.
        return SeatTaken::Occupied;
    }
    return transaction.commit() ? SeatTaken::Done : SeatTaken::Failed;
}

Store::SeatFreed Store::freeTourSeat(int table, int place, const QString& nick)
{
    QSqlDatabase db = connection();
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        return SeatFreed::Failed;
    }
    QSqlQuery& holder = transaction.query();
    if (!run(db, holder,
             QStringLiteral("SELECT nick_key FROM tour_seats WHERE table_num = ? AND place = ?"),
             {table, place})) {
        return SeatFreed::Failed;
    }
    if (!holder.next()) {
        return SeatFreed::WasFree;
    }
    if (holder.value(0).toString() != nickKey(nick)) {
        return SeatFreed::NotHolder;
    }
    QSqlQuery& remove = transaction.query();
    if (!run(db, remove,
             QStringLiteral("DELETE FROM tour_seats WHERE table_num = ? AND place >= ?"),
             {table, place})) {
        return SeatFreed::Failed;
    }
    return transaction.commit() ? SeatFreed::Done : SeatFreed::Failed;
}

std::optional<std::vector<TourSeat>> Store::tourSeats()
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("SELECT %1 FROM tour_seats ORDER BY table_num, place")
                 .arg(QLatin1String(seatColumns)),
             {})) {
        return std::nullopt;
    }
    std::vector<TourSeat> seats;
    while (query.next()) {
        seats.push_back(tourSeat(query));
    }
    return seats;
}

namespace {

const char* const standingSelect =
    "SELECT m.nick, m.city, m.country2, m.sex, COALESCE(t.score, 0), COALESCE(t.kon, 0), "
    "COALESCE(t.rating, 0) FROM members m LEFT JOIN tour_players t ON t.nick_key = m.nick_key ";

TourStanding tourStandingRow(const QSqlQuery& query)
{
    TourStanding s;
    s.nick = query.value(0).toString();
    s.city = query.value(1).toString();
    s.country = query.value(2).toString();
    s.sex = query.value(3).toString();
    s.score = query.value(4).toLongLong();
    s.kon = query.value(5).toLongLong();
    s.rating = query.value(6).toLongLong();
    return s;
}

}  // namespace

std::optional<TourStanding> Store::tourStanding(const QString& nick)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query, QLatin1String(standingSelect) + QLatin1String("WHERE m.nick_key = ?"),
             {nickKey(nick)}) ||
        !query.next()) {
        return std::nullopt;
    }
    return tourStandingRow(query);
}

std::optional<std::vector<TourStanding>> Store::tourTopTen(TourRanking ranking)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QLatin1String(standingSelect) +
                 QStringLiteral("WHERE t.kon > 0 ORDER BY t.%1 DESC, m.nick_key LIMIT ?")
                     .arg(rankingColumn(ranking)),
             {10})) {
        return std::nullopt;
    }
    std::vector<TourStanding> rows;
    while (query.next()) {
        rows.push_back(tourStandingRow(query));
    }
    return rows;
}

std::optional<qint64> Store::tourPlace(TourRanking ranking, qint64 value)
{
    QSqlDatabase db = connection();
    QSqlQuery query(db);
    if (!run(db, query,
             QStringLiteral("SELECT COUNT(*) FROM tour_players WHERE kon > 0 AND %1 > ?")
                 .arg(rankingColumn(ranking)),
             {value}) ||
        !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong() + 1;
}

bool Store::recordTournamentResult(int table, const std::vector<TournamentResult>& results)
{
    QSqlDatabase db = connection();
    // A player's first game makes his record; two first games racing on
    // PostgreSQL make the later one try again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Transaction transaction(db);
        if (!transaction.isOpen()) {
            return false;
        }
        bool ok = true;
        bool retry = false;
        for (const TournamentResult& r : results) {
            const QString key = nickKey(r.nick);
            QSqlQuery& member = transaction.query();
            if (!run(db, member, QStringLiteral("SELECT COUNT(*) FROM members WHERE nick_key = ?"),
                     {key}) ||
                !member.next() || member.value(0).toLongLong() != 1) {
                ok = false;
                break;
            }
            QSqlQuery& update = transaction.query();
            if (!run(db, update,
                     QStringLiteral("UPDATE tour_players SET score = score + ?, kon = kon + 1, "
                                    "rating = ? WHERE nick_key = ?"),
                     {r.scoreChange, r.rating, key})) {
                ok = false;
                break;
            }
            if (update.numRowsAffected() == 0) {
                QSqlQuery& insert = transaction.query();
                if (!run(db, insert,
                         QStringLiteral("INSERT INTO tour_players (nick_key, score, kon, rating) "
                                        "VALUES (?, ?, 1, ?)"),
                         {key, r.scoreChange, r.rating})) {
                    ok = false;
                    retry = true;
                    break;
                }
            }
        }
        if (!ok) {
            if (retry) {
                continue;
            }
            return false;
        }
        QSqlQuery& free = transaction.query();
        if (!run(db, free, QStringLiteral("DELETE FROM tour_seats WHERE table_num = ?"), {table})) {
            return false;
        }
        return transaction.commit();
    }
    return false;
}

}  // namespace olk::service
