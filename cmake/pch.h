// The Qt and standard headers that nearly every source of the program includes, read once
// by the compiler (see CMakeLists.txt).  Only value types and containers stand here: what a
// layer may use of Qt is still what its own includes name.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>
