#include "platform/dialogo_fichero.h"
#include "shell/dialogos_qt.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace qlm {

namespace {

// The chooser's type column, in Spanish whatever the library's translations hold: the filter's
// own description for the files of its patterns, "Carpeta" for a folder and "Fichero" with the
// extension for the rest.
class Tipos_De_Filtro : public QFileIconProvider {
public:
    explicit Tipos_De_Filtro(QString filtro) : filtro_(std::move(filtro)) {}
    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return QStringLiteral("Unidad");
        if (info.isDir()) return QStringLiteral("Carpeta");
        const QString d = Fichero_Tipo_De_Filtro(filtro_, info.fileName());
        if (!d.isEmpty()) return d;
        const QString extension = info.suffix().toUpper();
        return extension.isEmpty() ? QStringLiteral("Fichero") : QStringLiteral("Fichero ") + extension;
    }

private:
    QString filtro_;
};

// The chooser's list with its dates and sizes written in Spanish ("14/12/26 18:45", "1,5 KiB")
// whatever the system's language: only what the list shows changes, not how the program reads or
// writes numbers.
class Fechas_En_Espanol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& i, int rol) const override {
        const auto* m = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rol == Qt::DisplayRole && m && i.isValid() && (i.column() == 1 || i.column() == 3)) {
            const QModelIndex f = mapToSource(i);
            const QLocale es(QLocale::Spanish, QLocale::Spain);
            if (i.column() == 3) {
                const QDateTime t = m->lastModified(f);
                return t.isValid() ? es.toString(t, QLocale::ShortFormat) : QString();
            }
            if (!m->isDir(f)) return es.formattedDataSize(m->size(f));
        }
        return QIdentityProxyModel::data(i, rol);
    }
};

} // namespace

QString Dialogos_Qt::Fichero(const Peticion_Fichero& p) {
    const Inicio_Fichero inicio = Fichero_Inicio(p);
    // Made before the chooser, whose file model asks it until the chooser is gone.
    Tipos_De_Filtro tipos(p.filtro);
    QFileDialog d(QApplication::activeWindow(), p.titulo.isEmpty() ? p.titulo_programa : p.titulo, inicio.carpeta);
    d.setAcceptMode(p.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(p.carpeta_sola ? QFileDialog::Directory : p.guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (p.carpeta_sola) d.setOption(QFileDialog::ShowDirsOnly, true);
    const QStringList filtros = Filtro_A_Qt(p.filtro);
    if (!filtros.isEmpty()) d.setNameFilters(filtros);
    d.setIconProvider(&tipos);
    d.setProxyModel(new Fechas_En_Espanol(&d));
    if (!inicio.nombre.isEmpty()) d.selectFile(inicio.nombre);
    if (d.exec() != QDialog::Accepted) return QString();
    const QStringList elegidos = d.selectedFiles();
    return elegidos.isEmpty() ? QString() : elegidos.first();
}

} // namespace qlm
