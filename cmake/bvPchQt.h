// The client's heavy headers, compiled once for the client library and once for
// its tests: the shared set and the Qt classes nearly every file includes.
#pragma once
#include "cmake/bvPch.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
