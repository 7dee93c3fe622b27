#pragma once
// The framework's user-visible texts: the French string table, ids 39001 to 39459,
// and the exception the framework raises on misuse.
#include <string>

#include "platform/Erreurs.h"

namespace toolbar {

// The text of a resource string; an id the table does not hold gives "".
std::string zbBarLoadStr(int id);

// The text with its single "%s" replaced by the argument.
std::string zbBarFormatStr(int id, const std::string& argument);

// Misuse of the framework (second manager on a form, recursive sub-menu ...):
// the message is the resource string of the case.
class EzbBarError : public platform::Exception {
public:
    explicit EzbBarError(int id) : platform::Exception(zbBarLoadStr(id)), m_id(id) {}
    int Id() const { return m_id; }

private:
    int m_id;
};

namespace res {
constexpr int ConfirmerReinitialiserBarre = 39001;
constexpr int ConfirmerReinitialiserUtilisation = 39002;
constexpr int DeuxManagers = 39003;
constexpr int ManagerSansFiche = 39004;
constexpr int AucunManager = 39005;
constexpr int ConfirmerEffacerBarre = 39006;
constexpr int SousMenuRecursif = 39009;
constexpr int NomCommandeVide = 39010;
constexpr int NomBarreExistant = 39011;
constexpr int GroupeRecursif = 39012;
constexpr int CategorieDefaut = 39101;
constexpr int Personnaliser = 39300;
constexpr int AjouterEnleverBoutons = 39301;
constexpr int PlusDeBoutons = 39302;
constexpr int ReinitialiserBarre = 39303;
constexpr int NouvelleBarre = 39317;
constexpr int ControleDejaHeberge = 65260;
} // namespace res

} // namespace toolbar
