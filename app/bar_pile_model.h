#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <cstdint>

#include "behaviour_bridge.h"

namespace teaching {
struct BarPiles;
}

namespace app {

// The bars of one colour of the cube and bar simulation, for a layout that
// draws them: where each stands in its pile in world units, as the core
// piles them. The layout sets `placed` to the simulation's count of copies;
// a new copy adds its row alone, so a tap costs the same however many bars
// stand already, and only clearing starts the list over.
class BarPileModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        app::BehaviourBridge* behaviour READ behaviour WRITE setBehaviour NOTIFY behaviourChanged)
    // The red (upright) bars or the blue (lying) ones.
    Q_PROPERTY(bool upright READ upright WRITE setUpright NOTIFY uprightChanged)
    Q_PROPERTY(int placed READ placed WRITE setPlaced NOTIFY placedChanged)
    // How far this colour's pile reaches, across and up, in world units.
    Q_PROPERTY(double right READ right NOTIFY extentChanged)
    Q_PROPERTY(double top READ top NOTIFY extentChanged)

  public:
    enum Role {
        PlacedIndexRole = Qt::UserRole + 1,
        PileXRole,
        PileYRole,
        PileWidthRole,
        PileHeightRole,
    };

    explicit BarPileModel(QObject* parent = nullptr);

    BehaviourBridge* behaviour() const { return behaviour_; }
    void setBehaviour(BehaviourBridge* behaviour);
    bool upright() const { return upright_; }
    void setUpright(bool upright);
    int placed() const { return placed_; }
    void setPlaced(int placed);
    double right() const { return right_; }
    double top() const { return top_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void behaviourChanged();
    void uprightChanged();
    void placedChanged();
    void extentChanged();

  private:
    const teaching::BarPiles* piles() const;
    // Takes the bars placed since the last look; after a fresh piling, all.
    void follow();
    void start_over(const teaching::BarPiles* piles);
    void take_new(const teaching::BarPiles& piles);
    void show_extent(const teaching::BarPiles* piles);

    QPointer<BehaviourBridge> behaviour_;
    bool upright_ = true;
    int placed_ = 0;
    // What the rows were taken from: the piling and how far into its bars.
    std::uint64_t rebuilt_ = 0;
    std::size_t looked_ = 0;
    // The place of each row's bar among all copies.
    std::vector<int> rows_;
    double right_ = 0;
    double top_ = 0;
};

}  // namespace app
