#pragma once

#include <QRecursiveMutex>
#include <QWidget>

namespace bvUI {

class SlippyMap;

// The main window's world map: draws the map model and repaints what it reports
// as changed. It takes no input; the application sets its zoom and centre. Tiles
// are read and decoded only for a map that is drawn: a hidden map just keeps
// its centre and size until its first paint.
class LightMaps : public QWidget
{
    Q_OBJECT
public:
    explicit LightMaps(QWidget* parent = nullptr);

    void setCenter(double latitude, double longitude);

    // What the map shows in place of tiles it has no database for.
    static QString unavailableText();

    SlippyMap* slippyMap;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void updateMap(const QRect& rect);

private:
    // Reads the view's tiles now when the map is on screen, else at its next paint.
    void viewChanged();

    QRecursiveMutex mapMutex;
    bool m_viewStale = false;
};

}  // namespace bvUI
