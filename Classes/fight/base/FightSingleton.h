#pragma once

/// Makes the one instance of a FightSingleton.
template <class T>
struct FightSingletonFactory {
    static T* instance() { return new T; }
};

/// Gives a class one instance that is made on first use and lives until the process ends. Main thread only.
template <class T, class Factory = FightSingletonFactory<T>>
class FightSingleton {
public:
    static T& getMe() { return instance(); }

    static T& instance() {
        if (!ms_Singleton) ms_Singleton = Factory::instance();
        return *ms_Singleton;
    }

private:
    static inline T* ms_Singleton = nullptr;
};
