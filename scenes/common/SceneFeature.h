// A member of a scene that lives along with it, such as a timer or a trailer. It signs in when it is constructed.
#pragma once

class TScene;

class TSceneFeature {
public:
    explicit TSceneFeature(TScene& scene);
    TSceneFeature(const TSceneFeature&) = delete;
    TSceneFeature& operator=(const TSceneFeature&) = delete;
    virtual ~TSceneFeature() = default;

    // Each comes before the scene's own turn.
    virtual void OnEnter() {}
    virtual void Update() {}
    virtual void OnLeave() {}
};
