/*
 * Runs the unzip command through a shell and hands back its output or its verdict; each path,
 * entry name and password goes through Quote before it joins the command line.
 */
#pragma once
// Checks of archives with the Info-ZIP tool: the names it lists and its integrity test.
#include <cstdio>
#include <sys/wait.h>
#include <string>
#include <vector>

namespace essai {

// When popen fails, the result is empty and statut is left untouched, so the caller sets it
// beforehand.
inline std::string SortieCommande(const std::string& commande, int* statut = nullptr)
{
    std::string sortie;
    FILE* f = ::popen(commande.c_str(), "r");
    if (!f)
        return sortie;
    char tampon[4096];
    size_t n;
    // Appending by count keeps the zero bytes that a binary entry may hold.
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0)
        sortie.append(tampon, n);
    int s = ::pclose(f);
    // A command ended by a signal has no exit code and gives -1.
    if (statut)
        *statut = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return sortie;
}

inline std::string Quote(const std::string& chemin)
{
    std::string r = "'";
    // A quote closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
    for (char c : chemin)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// The entry names, in archive order.
inline std::vector<std::string> EntreesZip(const std::string& archive)
{
    std::vector<std::string> noms;
    std::string sortie = SortieCommande("unzip -Z1 " + Quote(archive) + " 2>/dev/null");
    size_t debut = 0;
    // Only text ended by a newline counts as a name, so empty output gives an empty list.
    for (size_t fin; (fin = sortie.find('\n', debut)) != std::string::npos; debut = fin + 1)
        noms.push_back(sortie.substr(debut, fin - debut));
    return noms;
}

// unzip -t passes (exit status 0).
inline bool ZipValide(const std::string& archive, const std::string& motDePasse = {})
{
    // Stays -1, hence not valid, if the command cannot be started.
    int statut = -1;
    SortieCommande("unzip -t " + (motDePasse.empty() ? std::string() : "-P " + Quote(motDePasse) + " ") +
                       Quote(archive) + " 2>&1",
                   &statut);
    return statut == 0;
}

inline std::string ContenuEntree(const std::string& archive, const std::string& entree)
{
    return SortieCommande("unzip -p " + Quote(archive) + " " + Quote(entree));
}

} // namespace essai
