// A platform plugin that Qt finds but cannot start: its object is no platform integration plugin.
// The start-up failure test asks for it to see Qt's own reason reported.
#include <QObject>

class BrokenPlatform : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3"
                      FILE "broken_platform.json")
};

#include "broken_platform.moc"
