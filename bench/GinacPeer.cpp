#include <ginac/ginac.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

// The peer of vestrel-formula in bench/peer-speed.sh: the same products and powers expanded
// with GiNaC and printed as sums of sinh and cosh. GiNaC expands polynomials, not products of
// hyperbolic functions, so each factor is written over e_k = exp(x_k) as (e_k ∓ 1/e_k)/2,
// the product is expanded by GiNaC, and the terms e^a and e^-a of each argument a are paired
// back into cosh(a) and sinh(a). Usage: vestrel_ginac_peer product sh|ch N,
// vestrel_ginac_peer product KIND KIND ..., vestrel_ginac_peer power sh|ch N.
namespace {

struct Factors {
    std::vector<bool> sinh;  // each factor's kind
    bool power = false;      // all factors of one variable x
};

bool readFactors(const std::vector<std::string>& words, Factors& f) {
    if (words.size() < 3 || (words[0] != "product" && words[0] != "power")) {
        return false;
    }
    f.power = words[0] == "power";
    if (words[2] == "sh" || words[2] == "ch") {
        for (std::size_t k = 1; k < words.size(); ++k) {
            f.sinh.push_back(words[k] == "sh");
        }
        return !f.power;
    }
    const int n = std::stoi(words[2]);
    f.sinh.assign(static_cast<std::size_t>(n), words[1] == "sh");
    return n > 0 && words.size() == 3;
}

}  // namespace

int main(int argc, char** argv) {
    Factors f;
    if (!readFactors(std::vector<std::string>(argv + 1, argv + argc), f)) {
        std::cerr << "usage: vestrel_ginac_peer product sh|ch N | product KIND KIND ... | "
                     "power sh|ch N\n";
        return 2;
    }
    const std::size_t variables = f.power ? 1 : f.sinh.size();
    std::vector<GiNaC::symbol> x, e;
    for (std::size_t k = 0; k < variables; ++k) {
        const std::string index = f.power ? "" : std::to_string(k + 1);
        x.emplace_back("x" + index);
        e.emplace_back("e" + index);
    }
    GiNaC::ex product = 1;
    for (std::size_t k = 0; k < f.sinh.size(); ++k) {
        const GiNaC::symbol& ek = e[f.power ? 0 : k];
        product *= (ek + (f.sinh[k] ? -1 : 1) * GiNaC::pow(ek, -1)) / 2;
    }
    const GiNaC::ex expanded = GiNaC::expand(product);

    // Each term: a number times powers of the e_k, that is the number times exp(a).
    std::map<GiNaC::ex, std::size_t, GiNaC::ex_is_less> variableOf;
    for (std::size_t k = 0; k < variables; ++k) {
        variableOf[e[k]] = k;
    }
    std::map<std::vector<int>, GiNaC::numeric> coefficients;
    const auto addTerm = [&](const GiNaC::ex& term) {
        std::vector<int> exponents(variables, 0);
        GiNaC::numeric coefficient = 1;
        const auto factor = [&](const GiNaC::ex& p) {
            if (GiNaC::is_a<GiNaC::numeric>(p)) {
                coefficient *= GiNaC::ex_to<GiNaC::numeric>(p);
            } else if (GiNaC::is_a<GiNaC::power>(p)) {
                exponents[variableOf.at(p.op(0))] += GiNaC::ex_to<GiNaC::numeric>(p.op(1)).to_int();
            } else {
                exponents[variableOf.at(p)] += 1;
            }
        };
        if (GiNaC::is_a<GiNaC::mul>(term)) {
            for (std::size_t i = 0; i < term.nops(); ++i) {
                factor(term.op(i));
            }
        } else {
            factor(term);
        }
        coefficients[exponents] += coefficient;
    };
    if (GiNaC::is_a<GiNaC::add>(expanded)) {
        for (std::size_t i = 0; i < expanded.nops(); ++i) {
            addTerm(expanded.op(i));
        }
    } else {
        addTerm(expanded);
    }

    // c e^a + d e^-a = (c + d) cosh(a) + (c - d) sinh(a), once per pair.
    GiNaC::exvector terms;
    for (const auto& [exponents, c] : coefficients) {
        std::vector<int> opposite(exponents.size());
        GiNaC::ex argument = 0;
        for (std::size_t k = 0; k < exponents.size(); ++k) {
            opposite[k] = -exponents[k];
            argument += exponents[k] * x[k];
        }
        if (opposite == exponents) {
            terms.push_back(c);
            continue;
        }
        if (exponents < opposite) {
            continue;  // taken with its pair
        }
        const auto pair = coefficients.find(opposite);
        const GiNaC::numeric d = pair == coefficients.end() ? GiNaC::numeric(0) : pair->second;
        if (c + d != 0) {
            terms.push_back((c + d) * GiNaC::cosh(argument));
        }
        if (c - d != 0) {
            terms.push_back((c - d) * GiNaC::sinh(argument));
        }
    }
    // One sum of all terms: adding them one by one would copy the growing sum each time.
    std::cout << GiNaC::ex(GiNaC::add(terms)) << '\n';
    return std::cout ? 0 : 1;
}
