// The shop where the program looks for it ($XDG_CONFIG_HOME), in a folder
// of the test's own: never the user's.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace cintrelle::testing_support {

class ShopFolder {
 public:
  ShopFolder() { qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8()); }

  QString ShopPath() const { return folder_.filePath("calculateur-pliage/atelier.json"); }
  // Another file of the folder.
  QString FilePath(const QString& name) const { return folder_.filePath(name); }

  bool WriteShop(const QByteArray& bytes) const {
    QDir(folder_.path()).mkpath("calculateur-pliage");
    QFile file(ShopPath());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace cintrelle::testing_support
