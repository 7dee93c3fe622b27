#pragma once
// ngspice run in batch mode on a netlist: its exit status, its output and the
// node voltages of its operating-point table.
#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

struct Simulation {
    int code = -1;
    std::string sortie;
    std::map<std::string, double> tensions; // node (lower case, as ngspice prints it) -> volts
};

inline Simulation LancerNgspice(const std::string& cir)
{
    Simulation r;
    // The path is ours (a temporary folder): no user text reaches the shell.
    const std::string commande = "ngspice -b '" + cir + "' 2>&1";
    FILE* p = popen(commande.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> tampon{};
    while (fgets(tampon.data(), static_cast<int>(tampon.size()), p)) r.sortie += tampon.data();
    const int statut = pclose(p);
    r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    // The operating point table: "\tname   2.500000e+00".
    std::istringstream lignes(r.sortie);
    for (std::string l; std::getline(lignes, l);) {
        std::istringstream champs(l);
        std::string nom, valeur, reste;
        if (!(champs >> nom >> valeur) || (champs >> reste)) continue;
        try {
            size_t lu = 0;
            const double v = std::stod(valeur, &lu);
            if (lu == valeur.size() && valeur.find('e') != std::string::npos) r.tensions[nom] = v;
        } catch (const std::exception&) {
        }
    }
    return r;
}
