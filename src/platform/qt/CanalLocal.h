#pragma once
// The running programs' sockets over Qt's local sockets: one server per program,
// named by its title and display in the user's runtime folder. A second start
// or a sibling connects, waits for the receiver's greeting, writes its
// messages, waits for the receiver's "ok" and goes away.
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "platform/ProgrammesEnCours.h"

#include "platform/qt/DeclarationsQt.h"

namespace platform {

class TCanalLocal : public QObject, public ICanalProgrammes {
    Q_OBJECT
public:
    explicit TCanalLocal(QObject* parent = nullptr);
    ~TCanalLocal() override;

    bool Ecouter(const std::string& titre) override;
    bool Envoyer(const std::string& titre, const std::vector<TMessageProgramme>& messages) override;

    // How long a sender waits for the receiver (connection, then its answer).
    void DefinirDelai(int millisecondes) { m_delai = millisecondes; }

    // While held, what arrives is kept, and signalled once released: a
    // program that has no window to show yet (still starting) takes a second
    // start's document only when its frame is there.
    void Retenir(bool retenir);
    // Stops receiving: the program is ending and has no frame any more. What
    // was kept is dropped; a second start then finds no one to hand over to.
    void Fermer();

signals:
    // A second start asks this program to come to the front; heure is the
    // X server time of that start (0 when unknown).
    void activationDemandee(quint32 heure);
    // A second start or a sibling hands this program a document.
    void fichierRecu(const QString& chemin);

private:
    void NouvelleConnexion();
    void Lire(QLocalSocket* socket);
    void Signaler(const TMessageProgramme& m);

    std::unique_ptr<QLocalServer> m_serveur;
    int m_delai = 5000;
    bool m_retenu = false;
    std::vector<TMessageProgramme> m_retenus;
};

} // namespace platform
