// Small components the main window holds for the run: the splash window shown while the program
// starts, the compatibility notice after an unclean end, and the capture bar.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSplashScreen;

namespace qlm {

// The splash window: opened with the version text, ended and closed when start-up is over.
class Acerca_De_Form {
public:
    Acerca_De_Form();
    ~Acerca_De_Form();
    void Abre(const QString& version);
    void Fin();
    void Cierra();

private:
    std::unique_ptr<QSplashScreen> splash_;
};

// The notice after a run that did not end cleanly, unless Compatibilidad/Ver is "No"; the user
// may switch it off for the next runs. Returns true when it was shown.
bool Aviso_compativilidad();

// The capture bar: takes a point or polyline pick from the properties panel. It reports the
// pick through PtoCaptura1 (index below 0: a polyline, 0 or above: a point).
class Componente_Captura : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void PtoCaptura1(int indice, int punto);
    void Fin();
};

} // namespace qlm
