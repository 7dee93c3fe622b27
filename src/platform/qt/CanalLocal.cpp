#include "platform/qt/CanalLocal.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QVariant>

#include <algorithm>

namespace platform {

namespace {
// Bytes a sender may send at most: a few paths, never a flood.
constexpr qint64 TailleMaximale = 64 * 1024;
// The receiver greets each sender as it takes the connection: a sender sends
// nothing before that, so what a receiver that does not answer (stopped, hung)
// would find on waking up is an empty connection, not a document it would
// open long after the sender gave up and said so.
const char* const Accueil = "pret\n";
const char* const Reponse = "ok\n";

// Reads one line from the socket, waiting at most until limite; false when none came.
bool AttendreLigne(QLocalSocket& socket, const QDeadlineTimer& limite, QByteArray& ligne)
{
    while (!ligne.contains('\n')) {
        if (!socket.waitForReadyRead(int(std::max<qint64>(1, limite.remainingTime()))))
            return false;
        ligne += socket.read(64 - ligne.size());
        if (ligne.size() >= 64 && !ligne.contains('\n'))
            return false;
    }
    return true;
}
}

TCanalLocal::TCanalLocal(QObject* parent) : QObject(parent) {}

TCanalLocal::~TCanalLocal() = default;

bool TCanalLocal::Ecouter(const std::string& titre)
{
    const QString nom = QString::fromStdString(CheminCanalProgramme(titre));
    m_serveur = std::make_unique<QLocalServer>();
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    // The caller holds the program's lock: a socket file still there was left
    // by a run that ended without cleaning up.
    QLocalServer::removeServer(nom);
    if (!m_serveur->listen(nom)) {
        m_serveur.reset();
        return false;
    }
    connect(m_serveur.get(), &QLocalServer::newConnection, this, &TCanalLocal::NouvelleConnexion);
    return true;
}

void TCanalLocal::NouvelleConnexion()
{
    while (QLocalSocket* socket = m_serveur->nextPendingConnection()) {
        socket->setProperty("tampon", QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Lire(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(Accueil);
        socket->flush();
        if (socket->bytesAvailable() > 0)
            Lire(socket);
    }
}

void TCanalLocal::Lire(QLocalSocket* socket)
{
    QByteArray recu = socket->property("tampon").toByteArray() + socket->readAll();
    if (recu.size() > TailleMaximale) {
        socket->abort();
        return;
    }
    // The sender ends with an empty line; the messages are acted upon only then,
    // so a sender that dies half-way hands over nothing.
    const int fin = recu.indexOf("\n\n");
    if (fin < 0 && !recu.startsWith('\n')) {
        socket->setProperty("tampon", recu);
        return;
    }
    std::string tampon = recu.left(fin < 0 ? 0 : fin + 1).toStdString();
    socket->setProperty("tampon", QByteArray());
    socket->write(Reponse);
    socket->flush();
    socket->disconnectFromServer();
    for (const auto& m : DecoderMessagesProgramme(tampon)) {
        if (m_retenu)
            m_retenus.push_back(m);
        else
            Signaler(m);
    }
}

void TCanalLocal::Signaler(const TMessageProgramme& m)
{
    if (m.genre == TMessageProgramme::Genre::Activer)
        emit activationDemandee(m.heure);
    else
        emit fichierRecu(QString::fromStdString(m.chemin));
}

void TCanalLocal::Retenir(bool retenir)
{
    m_retenu = retenir;
    if (retenir)
        return;
    const std::vector<TMessageProgramme> retenus = std::move(m_retenus);
    m_retenus.clear();
    for (const auto& m : retenus)
        Signaler(m);
}

void TCanalLocal::Fermer()
{
    m_retenus.clear();
    m_retenu = true;
    if (m_serveur) {
        // Its socket file goes with it.
        m_serveur->close();
        m_serveur.reset();
    }
}

bool TCanalLocal::Envoyer(const std::string& titre, const std::vector<TMessageProgramme>& messages)
{
    QLocalSocket socket;
    QDeadlineTimer limite(m_delai);
    const QString nom = QString::fromStdString(CheminCanalProgramme(titre));
    // The other program may hold its lock and not yet listen: try again until
    // the time is up.
    for (;;) {
        socket.connectToServer(nom);
        if (socket.waitForConnected(int(std::max<qint64>(1, limite.remainingTime()))))
            break;
        if (limite.hasExpired())
            return false;
        socket.abort();
        QThread::msleep(20);
    }
    QByteArray accueil;
    if (!AttendreLigne(socket, limite, accueil) || accueil != Accueil)
        return false;
    const QByteArray donnees = QByteArray::fromStdString(EncoderMessagesProgramme(messages)) + "\n";
    socket.write(donnees);
    if (!socket.waitForBytesWritten(int(std::max<qint64>(1, limite.remainingTime()))))
        return false;
    QByteArray reponse;
    return AttendreLigne(socket, limite, reponse) && reponse.startsWith(Reponse);
}

} // namespace platform
