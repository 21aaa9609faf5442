#include "app/VideoLayer.h"

#include <QMediaPlayer>
#include <QMediaService>
#include <QVideoRendererControl>

#include <mutex>

namespace orvane::client {

namespace videolayerdetail {

struct VideoLayerState
{
    std::once_flag probed;
    bool started = false;
    bool available = false;
    bool rendersVideo = false;
};

VideoLayerState& videoLayerState()
{
    static VideoLayerState state;
    return state;
}

} // namespace videolayerdetail

void VideoLayer::initialize(const QString& /*programPath*/)
{
    videolayerdetail::videoLayerState().started = true;
}

void VideoLayer::deinitialize()
{
    videolayerdetail::videoLayerState().started = false;
}

void VideoLayer::probe()
{
    auto& state = videolayerdetail::videoLayerState();
    std::call_once(state.probed, [&state] {
        QMediaPlayer player;
        state.available = player.isAvailable();
        QMediaService* service = player.service();
        QMediaControl* control = service ? service->requestControl(QVideoRendererControl_iid) : nullptr;
        state.rendersVideo = control != nullptr;
        if (control)
            service->releaseControl(control);
    });
}

bool VideoLayer::initialized()
{
    if (!videolayerdetail::videoLayerState().started)
        return false;
    probe();
    return videolayerdetail::videoLayerState().available;
}

bool VideoLayer::pluginFound()
{
    probe();
    return videolayerdetail::videoLayerState().rendersVideo;
}

} // namespace orvane::client
