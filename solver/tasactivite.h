#pragma once
#include <cstdint>
#include <vector>

// Cells ordered by an activity kept outside, the most active on top, so that a search finds its
// next choice in logarithmic time. Ties go to the smaller cell number, which keeps the order the
// same on every machine.
class tasactivite {
  public:
    explicit tasactivite(const std::vector<double> &activites) : cle(activites) {}

    // Empty, for cells 0..n.
    void vide(std::size_t n) {
        tas.clear();
        place.assign(n + 1, -1);
    }
    bool estvide() const { return tas.empty(); }
    bool contient(std::int32_t c) const { return place[static_cast<std::size_t>(c)] >= 0; }
    std::int32_t sommet() const { return tas.front(); }

    void ajoute(std::int32_t c) {
        if (contient(c))
            return;
        place[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(tas.size());
        tas.push_back(c);
        remonte(tas.size() - 1);
    }
    // After c's activity grew.
    void releve(std::int32_t c) {
        if (contient(c))
            remonte(static_cast<std::size_t>(place[static_cast<std::size_t>(c)]));
    }
    void retiresommet() {
        place[static_cast<std::size_t>(tas.front())] = -1;
        tas.front() = tas.back();
        tas.pop_back();
        if (!tas.empty()) {
            place[static_cast<std::size_t>(tas.front())] = 0;
            descend(0);
        }
    }

  private:
    const std::vector<double> &cle;
    std::vector<std::int32_t> tas;
    std::vector<std::int32_t> place; // by cell: its index in tas, -1 when not in it

    bool avant(std::int32_t a, std::int32_t b) const {
        const double ka = cle[static_cast<std::size_t>(a)];
        const double kb = cle[static_cast<std::size_t>(b)];
        return ka > kb || (ka == kb && a < b);
    }
    void mets(std::size_t i, std::int32_t c) {
        tas[i] = c;
        place[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(i);
    }
    void remonte(std::size_t i) {
        const std::int32_t c = tas[i];
        while (i > 0 && avant(c, tas[(i - 1) / 2])) {
            mets(i, tas[(i - 1) / 2]);
            i = (i - 1) / 2;
        }
        mets(i, c);
    }
    void descend(std::size_t i) {
        const std::int32_t c = tas[i];
        for (;;) {
            std::size_t fils = 2 * i + 1;
            if (fils >= tas.size())
                break;
            if (fils + 1 < tas.size() && avant(tas[fils + 1], tas[fils]))
                ++fils;
            if (!avant(tas[fils], c))
                break;
            mets(i, tas[fils]);
            i = fils;
        }
        mets(i, c);
    }
};
