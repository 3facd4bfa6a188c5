// A list of observers that are told two numbers. The subject does not own its observers.
#pragma once

#include <vector>

class Observer {
public:
    virtual void OnNotify(int first, int second) = 0;
    virtual ~Observer() = default;
};

class Subject {
public:
    void AddObserver(Observer* observer);
    /// Removes the first entry of this observer.
    void DelObserver(Observer* observer);
    /// Tells every observer, in the order of adding.
    void NotifyObserver(int first, int second);

private:
    std::vector<Observer*> m_observers;
};
