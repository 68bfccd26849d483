/*
 * Lists the bars of one orientation out of the simulation's shared pile, storing for each row only
 * the bar's index and reading its geometry from the simulation on request. Changes arrive through
 * follow(), which either appends the bars added since the last look or, when the piling was
 * rebuilt, starts the list over. A change of bridge or orientation always starts over, since none
 * of the old rows need apply. The reach of the pile is brought up to date after the rows.
 */
#include "bar_pile_model.h"

#include "teaching/kupuret.h"

namespace app {

BarPileModel::BarPileModel(QObject* parent) : QAbstractListModel(parent) {}

void BarPileModel::setBehaviour(BehaviourBridge* behaviour) {
    if (behaviour_ == behaviour) return;
    if (behaviour_) disconnect(behaviour_, nullptr, this, nullptr);
    behaviour_ = behaviour;
    // The simulation is made when the screen opens.
    if (behaviour_)
        connect(behaviour_, &BehaviourBridge::readyChanged, this, &BarPileModel::follow);
    emit behaviourChanged();
    start_over(piles());
}

void BarPileModel::setUpright(bool upright) {
    if (upright_ == upright) return;
    upright_ = upright;
    emit uprightChanged();
    start_over(piles());
}

void BarPileModel::setPlaced(int placed) {
    if (placed_ == placed) return;
    placed_ = placed;
    emit placedChanged();
    // The number serves only as a cue to look again; the rows themselves come from the
    // simulation's bars.
    follow();
}

const teaching::BarPiles* BarPileModel::piles() const {
    if (!behaviour_) return nullptr;
    const platform::ObjectRef ref = behaviour_->object();
    // The name check is what makes the cast below valid, as the object arrives without its type.
    if (!ref.info || !ref.object || ref.info->name != "kupuret") return nullptr;
    return &static_cast<const teaching::kupuret*>(ref.object)->piles;
}

void BarPileModel::follow() {
    const teaching::BarPiles* now = piles();
    // Appending is right only while the bars already looked at still stand. Another rebuilt
    // number, or fewer bars than looked_, means the stored indices may point at different bars.
    if (!now || now->rebuilt != rebuilt_ || now->bars.size() < looked_) {
        start_over(now);
        return;
    }
    take_new(*now);
    show_extent(now);
}

void BarPileModel::start_over(const teaching::BarPiles* piles) {
    beginResetModel();
    rows_.clear();
    looked_ = 0;
    rebuilt_ = piles ? piles->rebuilt : 0;
    // The reset ends with no rows, and the bars present are then announced as an ordinary
    // insertion, so views see a reset followed by at most one insert.
    endResetModel();
    if (piles) take_new(*piles);
    show_extent(piles);
}

void BarPileModel::take_new(const teaching::BarPiles& piles) {
    std::vector<int> fresh;
    // looked_ counts bars of both orientations, not rows. With looked_ 4 and six bars, of which
    // bar 4 is upright and bar 5 lying, an upright model adds index 4 alone and moves looked_ to
    // 6.
    for (std::size_t i = looked_; i < piles.bars.size(); ++i) {
        if (piles.bars[i].upright == upright_) fresh.push_back(static_cast<int>(i));
    }
    looked_ = piles.bars.size();
    // beginInsertRows needs a last row no smaller than the first, so an empty batch must not reach
    // it.
    if (fresh.empty()) return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
    rows_.insert(rows_.end(), fresh.begin(), fresh.end());
    endInsertRows();
}

void BarPileModel::show_extent(const teaching::BarPiles* piles) {
    const double right = !piles ? 0 : upright_ ? piles->red_right : piles->blue_right;
    const double top = !piles ? 0 : upright_ ? piles->red_top : piles->blue_top;
    if (right == right_ && top == top_) return;
    right_ = right;
    top_ = top;
    emit extentChanged();
}

int BarPileModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant BarPileModel::data(const QModelIndex& index, int role) const {
    const teaching::BarPiles* now = piles();
    if (!now || !index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const int placed_index = rows_[static_cast<std::size_t>(index.row())];
    // The simulation can drop its bars before follow() hears of it; until then a stale row yields
    // an empty value instead of reading past the end.
    if (static_cast<std::size_t>(placed_index) >= now->bars.size()) return {};
    const teaching::PiledBar& bar = now->bars[static_cast<std::size_t>(placed_index)];
    switch (role) {
        case PlacedIndexRole:
            return placed_index;
        case PileXRole:
            return bar.x;
        case PileYRole:
            return bar.y;
        case PileWidthRole:
            return bar.width;
        case PileHeightRole:
            return bar.height;
        default:
            return {};
    }
}

QHash<int, QByteArray> BarPileModel::roleNames() const {
    return {{PlacedIndexRole, "placedIndex"},
            {PileXRole, "pileX"},
            {PileYRole, "pileY"},
            {PileWidthRole, "pileWidth"},
            {PileHeightRole, "pileHeight"}};
}

}  // namespace app
