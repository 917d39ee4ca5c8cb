#pragma once
// A new run for the local services, for tests (and a second engine in one process): every
// service forgets its state as if the program had just started.
//
// ResetServices: HTTP requests under way are cancelled (their completions do not run) and their
// threads joined; the worker threads finish what they run and what waits for them; the journals
// are written out; posted actions of the services are dropped; both ad SDKs forget that they
// were initialised, their subscribers, held ads and views (objects handed out before go quiet);
// a full-screen ad that is up is forgotten (the engine is left as it is); the consent status,
// the analytics dependency check, the attribution start and the remote values and defaults are
// forgotten; services.json will be read again; the installed screens are uninstalled; the house
// creatives start from the first again. What lives in the data folder (the remembered consent
// answer in the preference store, the journals, remote_config.json) stays.
// Main thread, outside any callback of the services.

namespace platform::local {

void ResetServices();

}  // namespace platform::local
